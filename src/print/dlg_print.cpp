#include "print/dlg_print.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

#include "gui/screen_metrics.h"
#include "gui/window_texts.h"
#include "state/app_state.h"

namespace brantor::print {
namespace {

using gui::Named;

// Places and sizes in twips; the frame's controls relative to the frame.
constexpr QSize kWindowSize(5580, 3405);
constexpr int kWindowOffset = 600;
constexpr QRect kLblPrintWhat(120, 120, 5295, 735);
constexpr QRect kLblSeite(120, 960, 5295, 255);
constexpr QRect kFraPrinter(120, 1200, 5295, 1575);
constexpr int kOptionLeft = 120;
constexpr int kOptionTops[] = {360, 720, 1080};
constexpr QSize kOptionSize(1695, 255);
constexpr QRect kLblDefPrinter(1920, 360, 3135, 255);
constexpr QRect kCmbPrinter(1920, 720, 3255, 315);
constexpr QRect kButPrintAll(120, 2910, 1815, 375);
constexpr QRect kButPrint1Page(1980, 2910, 1935, 375);
constexpr QRect kButEsc(3960, 2910, 1455, 375);
// Before a job the buttons move below the frame and the window grows to show them whole.
constexpr int kGapBelowFrame = 200;
constexpr int kMarginBelowButtons = 500;

// The texts are laid out for this size: a larger system font would cut them off.
constexpr int kPointSize = 8;

QLabel* CentredLabel(QWidget* parent, const char* name) {
    auto* label = Named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name) {
    auto* button = Named(new QPushButton(parent), name);
    // Enter must not start a print by accident: no button takes it.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

Dlg_Print::Dlg_Print(const state::AppState& app, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      app_(app) {
    setObjectName("Dlg_Print");
    setFont(QFont(QStringLiteral("Arial"), kPointSize));
    const gui::ScreenMetrics metrics = gui::MetricsOf(*screen());

    Lbl_PrintWhat = CentredLabel(this, "Lbl_PrintWhat");
    Lbl_PrintWhat->setGeometry(metrics.ToPixels(kLblPrintWhat));
    Lbl_Seite = CentredLabel(this, "Lbl_Seite");
    Lbl_Seite->setGeometry(metrics.ToPixels(kLblSeite));

    Fra_Printer = Named(new QGroupBox(this), "Fra_Printer");
    Fra_Printer->setGeometry(metrics.ToPixels(kFraPrinter));
    // The caption alone is red: the controls inside keep the window's text colour.
    const QColor textColour = palette().color(QPalette::WindowText);
    QPalette framePalette = Fra_Printer->palette();
    framePalette.setColor(QPalette::WindowText, Qt::red);
    Fra_Printer->setPalette(framePalette);

    optionGroup_ = new QButtonGroup(this);
    for (int index = 0; index < 3; ++index) {
        auto* option =
            Named(new QRadioButton(Fra_Printer), QStringLiteral("Opt_Printer%1").arg(index));
        option->setGeometry(
            metrics.ToPixels(QRect(QPoint(kOptionLeft, kOptionTops[index]), kOptionSize)));
        optionGroup_->addButton(option, index);
        Opt_Printer[index] = option;
    }
    Lbl_DefPrinter =
        Named(new QLabel(QStringLiteral("Default Drucker"), Fra_Printer), "Lbl_DefPrinter");
    Lbl_DefPrinter->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Lbl_DefPrinter->setGeometry(metrics.ToPixels(kLblDefPrinter));
    Cmb_Printer = Named(new QComboBox(Fra_Printer), "Cmb_Printer");
    Cmb_Printer->setEditable(true);
    // A name typed and confirmed with Enter is an answer, not a new printer of the list.
    Cmb_Printer->setInsertPolicy(QComboBox::NoInsert);
    Cmb_Printer->setGeometry(metrics.ToPixels(kCmbPrinter));
    Cmb_Printer->setEnabled(false);
    for (QWidget* inside : Fra_Printer->findChildren<QWidget*>()) {
        QPalette insidePalette = inside->palette();
        insidePalette.setColor(QPalette::WindowText, textColour);
        inside->setPalette(insidePalette);
    }
    Opt_Printer[0]->setChecked(true);

    But_PrintAll = Button(this, "But_PrintAll");
    But_PrintAll->setGeometry(metrics.ToPixels(kButPrintAll));
    But_Print1Page = Button(this, "But_Print1Page");
    But_Print1Page->setGeometry(metrics.ToPixels(kButPrint1Page));
    But_Esc = Button(this, "But_Esc");
    But_Esc->setGeometry(metrics.ToPixels(kButEsc));
    ConnectHandlers();

    setFixedSize(metrics.ToPixelsCovering(kWindowSize.width()),
                 metrics.ToPixelsCovering(kWindowSize.height()));
    Load();
}

void Dlg_Print::ConnectHandlers() {
    connect(optionGroup_, &QButtonGroup::idToggled, this, &Dlg_Print::Opt_Printer_Click);
    connect(Cmb_Printer, &QComboBox::activated, this, &Dlg_Print::Cmb_Printer_Click);
    connect(But_PrintAll, &QPushButton::clicked, this, &Dlg_Print::But_PrintAll_Click);
    connect(But_Print1Page, &QPushButton::clicked, this, &Dlg_Print::But_Print1Page_Click);
    connect(But_Esc, &QPushButton::clicked, this, &QDialog::reject);
}

void Dlg_Print::Load() {
    // The design texts are German; each job takes the language of its moment.
    setWindowTitle(tr("Protokoll drucken"));
    But_Esc->setText(tr("&Abbrechen"));
    But_Print1Page->setText(tr("Diese &Seite drucken"));
    But_PrintAll->setText(tr("Alles &drucken"));
    Fra_Printer->setTitle(tr("Drucker"));
    Opt_Printer[0]->setText(tr("&Windows Default:"));
    Opt_Printer[1]->setText(tr("A&nderer Drucker:"));
    Opt_Printer[2]->setText(tr("In Datei &exportieren"));
    // "In Datei exportieren" is wider than its design place in this font; nothing stands to the
    // right of that option, so it takes the room its text needs.
    QRadioButton* exportOption = Opt_Printer[static_cast<int>(PrinterOption::ExportFile)];
    const int designWidth = gui::MetricsOf(*screen()).ToPixelsCovering(kOptionSize.width());
    exportOption->resize(std::max(designWidth, exportOption->sizeHint().width()),
                         exportOption->height());
    gui::MoveToTwips(*this, app_.WindowX + kWindowOffset, app_.WindowY + kWindowOffset);
}

JobRequest Dlg_Print::AskForJob(const NewJobView& view) {
    // Every job starts as the dialog loads: the current printer chosen, everything open.
    Load();
    currentPrinterName_ = view.currentPrinterName;
    Opt_Printer[0]->setChecked(true);
    SetPrinterChoiceEnabled(true);
    But_Print1Page->setEnabled(!Opt_Printer[2]->isChecked());
    But_PrintAll->setEnabled(true);

    const gui::ScreenMetrics metrics = gui::MetricsOf(*screen());
    const int buttonTop = kFraPrinter.y() + kFraPrinter.height() + kGapBelowFrame;
    for (auto [button, design] :
         {std::pair{But_PrintAll, kButPrintAll}, std::pair{But_Print1Page, kButPrint1Page},
          std::pair{But_Esc, kButEsc}}) {
        button->setGeometry(metrics.ToPixels(design.translated(0, buttonTop - design.y())));
    }
    setFixedSize(metrics.ToPixelsCovering(kWindowSize.width()),
                 metrics.ToPixelsCovering(buttonTop + kButPrintAll.height() + kMarginBelowButtons));

    Lbl_DefPrinter->setText(currentPrinterName_);
    Cmb_Printer->clear();
    Cmb_Printer->addItems(view.printerList);
    if (!view.printerList.isEmpty()) Cmb_Printer->setCurrentIndex(0);
    Cmb_Printer->setEditText(view.printerList.value(0));
    Lbl_PrintWhat->setText(view.jobName);
    Lbl_Seite->setText(view.pageLabel);

    const DialogButton button = ShowModal();
    if (button != DialogButton::Cancel) {
        // The printer is fixed for the rest of the job.
        SetPrinterChoiceEnabled(false);
        const bool pageByPage = button == DialogButton::PrintThisPage;
        But_PrintAll->setEnabled(pageByPage);
        But_Print1Page->setEnabled(pageByPage);
    }
    return {button, SelectedOption(), Cmb_Printer->currentText()};
}

DialogButton Dlg_Print::AskForNextPage(const QString& jobName, const QString& pageLabel) {
    Lbl_PrintWhat->setText(jobName);
    Lbl_Seite->setText(pageLabel);
    SetPrinterChoiceEnabled(false);
    But_PrintAll->setEnabled(true);
    But_Print1Page->setEnabled(true);
    But_Esc->setEnabled(true);
    return ShowModal();
}

void Dlg_Print::BringToFront() {
    if (!isVisible()) return;
    raise();
    activateWindow();
}

void Dlg_Print::SetPrinterChoiceEnabled(bool enabled) {
    Fra_Printer->setEnabled(enabled);
    for (QRadioButton* option : Opt_Printer) option->setEnabled(enabled);
    Cmb_Printer->setEnabled(enabled);
}

void Dlg_Print::Opt_Printer_Click(int index, bool checked) {
    if (!checked) return;
    // Export writes the whole protocol at once: there is no page by page.
    But_Print1Page->setEnabled(index != static_cast<int>(PrinterOption::ExportFile));
    if (index == static_cast<int>(PrinterOption::CurrentPrinter))
        Lbl_DefPrinter->setText(currentPrinterName_);
}

void Dlg_Print::Cmb_Printer_Click() {
    Opt_Printer[static_cast<int>(PrinterOption::OtherPrinter)]->setChecked(true);
}

void Dlg_Print::But_PrintAll_Click() {
    answer_ = DialogButton::PrintAll;
    accept();
}

void Dlg_Print::But_Print1Page_Click() {
    answer_ = DialogButton::PrintThisPage;
    accept();
}

DialogButton Dlg_Print::ShowModal() {
    // Leaving the window any other way than by a print button is a cancel.
    answer_ = DialogButton::Cancel;
    exec();
    return answer_;
}

PrinterOption Dlg_Print::SelectedOption() const {
    return static_cast<PrinterOption>(std::max(optionGroup_->checkedId(), 0));
}

}  // namespace brantor::print
