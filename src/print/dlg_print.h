#pragma once

#include <QDialog>

#include <array>

#include "print/job_dialog.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace brantor::state {
struct AppState;
}

namespace brantor::print {

// The print dialog: which protocol is printed and which page comes next, the printer (the
// current one, another installed one, or export into a file), and the decision: this page, all,
// or cancel. One dialog serves one job: a new job's question, then the questions between pages.
class Dlg_Print : public QDialog, public JobDialog {
    Q_OBJECT

  public:
    Dlg_Print(const state::AppState& app, QWidget* owner);

    JobRequest AskForJob(const NewJobView& view) override;
    DialogButton AskForNextPage(const QString& jobName, const QString& pageLabel) override;
    void BringToFront() override;

  private:
    // The texts in the language of the moment and the place beside the main window.
    void Load();
    void ConnectHandlers();
    // The printer choice: the frame, its three options and the printer list.
    void SetPrinterChoiceEnabled(bool enabled);
    // An option chosen (checked) or left for another one.
    void Opt_Printer_Click(int index, bool checked);
    void Cmb_Printer_Click();
    void But_PrintAll_Click();
    void But_Print1Page_Click();
    // Shows the dialog modally; the button it was left by, Cancel unless a print button.
    DialogButton ShowModal();
    PrinterOption SelectedOption() const;

    QLabel* Lbl_PrintWhat = nullptr;
    QLabel* Lbl_Seite = nullptr;  // the page label
    QGroupBox* Fra_Printer = nullptr;
    std::array<QRadioButton*, 3> Opt_Printer{};  // current printer, other printer, export
    QLabel* Lbl_DefPrinter = nullptr;            // the current printer's name
    QComboBox* Cmb_Printer = nullptr;
    QPushButton* But_PrintAll = nullptr;
    QPushButton* But_Print1Page = nullptr;
    QPushButton* But_Esc = nullptr;
    const state::AppState& app_;
    QButtonGroup* optionGroup_ = nullptr;
    QString currentPrinterName_;
    DialogButton answer_ = DialogButton::Cancel;
};

}  // namespace brantor::print
