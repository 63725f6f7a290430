#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "platform/printer.h"
#include "print/job_dialog.h"
#include "print/print_job.h"

namespace brantor::platform {
class Clock;
class Files;
class OutputFile;
class Ui;
}  // namespace brantor::platform

namespace brantor::state {
struct AppState;
}

namespace brantor::print {

// What the engine reaches outside itself: texts and language, message boxes and the pointer,
// the export file, the printers, today's date, and the operator's answers.
struct PrintContext {
    const state::AppState& app;
    platform::Ui& ui;
    platform::Files& files;
    platform::Printers& printers;
    const platform::Clock& clock;
    JobDialog& dialog;
};

// The print engine: lays a job out in millimetres on the current printer, with a boxed header on
// every page, a table of columns and page breaks, or writes it into the export file as
// semicolon-separated cells. One job runs at a time; the job state outlives the engine.
class PrintEngine {
  public:
    PrintEngine(JobState& job, PrintContext context);
    ~PrintEngine();
    PrintEngine(const PrintEngine&) = delete;
    PrintEngine& operator=(const PrintEngine&) = delete;

    const JobState& Job() const { return job_; }

    // Refuses a second job; asks the operator how to print JobName and opens the printer, the
    // PDF file or the export file. kCancelled when nothing is to be printed, else JobStatus.
    int PrDialog_Start();
    // Orientation 1 portrait, 2 landscape. Nothing in file mode. Like every output call, nothing
    // without an open document (a job cancelled between pages).
    void PrintStart(int orientation, const QString& jobName);
    void PrintPageHeader();
    void ResetColumns(int firstLeftEdge);
    // An index outside 0 to 14 defines nothing: the table holds no edge past column 14.
    void DefineColumn(int index, const QString& text, ColumnAlign align, int width);
    void PrintColHeader();
    // An absent text prints nothing.
    void PrintCell(const std::optional<QString>& text, int index, double y);
    void Print_1Spalte(const std::optional<QString>& text, double x, double y);
    void PrintAt(double x, double y, const QString& text, int size, bool bold, bool italic);
    // A factor of exactly -1 forces a page break.
    void PrintCRLF(double factor);
    void PrintRule();
    int PrDialog_NextPage();
    void PrDialog_End();
    void PrintWarning(const QString& text, const QString& title);

    // In file mode: one whole line of the export file, written as it is, with CR LF.
    void WriteExportLine(const QString& line);
    // Ends a job that stopped on an error without printing or writing anything more: the
    // document is thrown away, the export file left as it was, and the job is no longer active.
    void AbandonJob();

  private:
    QString CurrentPrinterName() const;
    void SetPrinter(const JobRequest& request);
    void AcceptPrintThisPage(const JobRequest& request);
    void AcceptPrintAll(const JobRequest& request);
    // When the file or the document cannot be had, the job is refused; OpenDocument says so.
    void OpenExportFile();
    bool OpenDocument();
    bool ConfirmOverwrite(const QString& path);
    // The file chosen, with the extension when it has none, and allowed to be replaced.
    std::optional<QString> ChooseTarget(const QString& title, const QStringList& filters,
                                        const QString& offeredName, const QString& extension);
    // Nothing is printed: kCancelled, no active job, the normal pointer.
    void RefuseJob();
    // The document or the file is thrown away unfinished.
    void DropOutput();

    bool HasDocument() const { return !job_.FileMode && printer_ != nullptr; }
    bool HasExportFile() const { return job_.FileMode && exportFile_ != nullptr; }
    void SelectBodyFont();
    double Width(const QString& text) const { return printer_->TextWidth(text); }
    double LineHeight() const { return printer_->TextHeight(QStringLiteral("1")); }
    void DrawTextIfAny(double x, double y, const QString& text);
    void WriteToFile(const QString& text, const QString& errorText);
    // False after a printer failure, which is then reported with the routine's own error text.
    bool PrinterHolds(const QString& errorText);
    // The first failure of a job is told; any later one only keeps the job cancelled.
    void ReportFailure(const QString& text);

    JobState& job_;
    PrintContext context_;
    std::unique_ptr<platform::Printer> printer_;
    std::unique_ptr<platform::OutputFile> exportFile_;
    bool charactersReplaced_ = false;  // the export file got a '?' for a character
    bool failureReported_ = false;
};

}  // namespace brantor::print
