#pragma once

#include <QString>
#include <QStringList>

namespace brantor::print {

// The operator's side of a print job: the print dialog in the program, fixed answers in the
// command-line tool. The dialog only asks; the engine acts on the answer.
enum class DialogButton { Cancel, PrintThisPage, PrintAll };
enum class PrinterOption { CurrentPrinter = 0, OtherPrinter = 1, ExportFile = 2 };

struct JobRequest {
    DialogButton button = DialogButton::Cancel;
    PrinterOption option = PrinterOption::CurrentPrinter;
    QString otherPrinter;  // the printer list's text when OtherPrinter was chosen
    bool operator==(const JobRequest&) const = default;
};

// What the dialog shows for a new job.
struct NewJobView {
    QString jobName;
    QString pageLabel;           // "Seite 1"
    QString currentPrinterName;  // a device name or the PDF entry's text
    QStringList printerList;     // the installed printers, then the PDF entry
};

class JobDialog {
  public:
    virtual ~JobDialog() = default;
    // At the start of a job, with the printer choice open.
    virtual JobRequest AskForJob(const NewJobView& view) = 0;
    // Between pages of a page-by-page job: the printer cannot be changed any more.
    virtual DialogButton AskForNextPage(const QString& jobName, const QString& pageLabel) = 0;
    // A second job was refused: the dialog of the running one comes to the front.
    virtual void BringToFront() = 0;
};

// The last entry of the printer list: the PDF file, "PDF-Datei" / "PDF file", one of the print
// dialog's texts.
QString PdfEntryText();

}  // namespace brantor::print
