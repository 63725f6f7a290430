// Start-up and shut-down of the panel: what it restores and reads when it opens, how its lists
// follow the window's size, and what it keeps when it closes.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStatusBar>

#include "link/link.h"
#include "panel/frm_veltra.h"
#include "panel/presets.h"
#include "panel/settings_word.h"
#include "panel/test_object_part.h"
#include "platform/serial_port.h"

namespace brantor::panel {

void Frm_VELTRA::Load() {
    state_.Loading = true;
    ShowBusy(true);
    ApplyTexts(services_.state.Language);

    for (QLabel* label : {Lbl_Restart, Lbl_TimeToAutostart, Lbl_Sec}) label->hide();
    Txt_Zyklus->setText(QStringLiteral("60"));
    ValidateCycleTime();

    ShowDemoFrame();
    if (services_.link.DemoMode()) session_.StartDemo();

    RestorePresets();
    SetUpLists();

    session_.ResetMeasurement();
    Opt_Single->setChecked(true);
    Opt_Automatic->setChecked(false);

    ShowDateControls();
    session_.ReadInstrumentSettings();
    if (!services_.link.Variant9600()) {
        // Choosing an option from instrument data must not write it back.
        state_.Loading = true;
        ShowDateOrder(DateOrderOf(state_.SettingsWord));
    }
    PlaceWindow();
    ShowIdentity(session_.Identity());
    ShowBusy(false);
    state_.Loading = false;
    // Rows of no profile that an earlier run listed and never saved, into the empty lists.
    journal_.Compact();
    session_.OfferUnsavedRows();
}

// Demo mode shows the simulation frame instead of the instrument-only switches.
void Frm_VELTRA::ShowDemoFrame() {
    const bool demo = services_.link.DemoMode();
    for (QWidget* control : demoFrame_) {
        control->setVisible(demo);
        control->setEnabled(demo);
    }
    if (!demo) return;
    for (QCheckBox* box :
         {Chk_Dauerbetrieb, Chk_Piepser, Chk_Druck_erweitert, Chk_Temp_Comp, Chk_Clamp}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{But_print, Txt_Clampsens, But_Clampsens})
        control->setEnabled(false);
}

// The presets and their boxes as stored, without the bounds the preset rows apply later.
void Frm_VELTRA::RestorePresets() {
    platform::SettingsStore& settings = services_.settings;
    for (int row = 0; row < kPresetRows; ++row) {
        Chk_Strom[row]->setChecked(settings.Read(kPresetSection, ImmediateStartKey(row),
                                                 QStringLiteral("1")) == QStringLiteral("1"));
        state_.PresetCurrent[row] =
            settings.ReadInt(kPresetSection, PresetKey(row)).value_or(kDefaultPresets[row]);
        Txt_Strom[row]->setText(QString::number(state_.PresetCurrent[row]));
    }
}

// Both lists empty, their columns as wide as fractions of the list's width now; no profile is
// open.
void Frm_VELTRA::SetUpLists() {
    session_.Comments().Clear();
    session_.Measurements().Clear();
    testObject_->SetUpLists(services_.state.Language);
    state_.ProfileBase.clear();
    SetProfileOpen(false);
    SetDataChanged(false);
}

// Instruments at 9600 baud know only the US date switch, those at 115200 the three date orders.
void Frm_VELTRA::ShowDateControls() {
    const bool variant9600 = services_.link.Variant9600();
    Chk_US->setVisible(variant9600);
    Frm_DateFormat->setVisible(!variant9600);
}

void Frm_VELTRA::ShowDateOrder(DateOrder order) {
    switch (order) {
        case DateOrder::DayMonthYear:
            Opt_DMY->setChecked(true);
            break;
        case DateOrder::MonthDayYear:
            Opt_MDY->setChecked(true);
            break;
        case DateOrder::YearMonthDay:
            Opt_YMD->setChecked(true);
            break;
        case DateOrder::Undefined:
            // An exclusive group keeps one option chosen; let go of it for a moment.
            dateOrder_->setExclusive(false);
            for (QAbstractButton* option : dateOrder_->buttons()) option->setChecked(false);
            dateOrder_->setExclusive(true);
            break;
    }
}

void Frm_VELTRA::PlaceWindow() {
    // Sized first: what stays on the screen is the whole window.
    ResizeToDesign();
    gui::MoveToTwips(*this, services_.state.WindowX + state::kSecondaryWindowOffset,
                     services_.state.WindowY + state::kSecondaryWindowOffset);
}

void Frm_VELTRA::ShowFirmware(const std::optional<QString>& label) {
    for (QWidget* control : std::initializer_list<QWidget*>{Lbl_firmware, Label14, Chk_Temp_Comp})
        control->setVisible(label.has_value());
    if (label) Lbl_firmware->setText(*label);
}

void Frm_VELTRA::ShowIdentity(const InstrumentIdentity& identity) {
    const link::Link& link = services_.link;
    Lbl_Connection->setText(ConnectionStatusText(
        {link.DemoMode(), platform::PortAndDevice(link.ComPort(), link.Device()),
         link.HighBaud() ? 115200 : 9600, identity},
        services_.state.Language));
}

void Frm_VELTRA::ShowSwitches(const SwitchTicks& ticks) {
    Chk_Dauerbetrieb->setChecked(ticks.Chk_Dauerbetrieb);
    Chk_12h->setChecked(ticks.Chk_12h);
    Chk_US->setChecked(ticks.Chk_US);
    Chk_Piepser->setChecked(ticks.Chk_Piepser);
    Chk_Temp_Comp->setChecked(ticks.Chk_Temp_Comp);
    Chk_Druck_erweitert->setChecked(ticks.Chk_Druck_erweitert);
}

void Frm_VELTRA::ShowClampOn(bool on) {
    Chk_Clamp->setChecked(on);
}

void Frm_VELTRA::ShowClampSensitivity(const QString& text) {
    Txt_Clampsens->setText(text);
}

void Frm_VELTRA::ShowActualCurrent(const QString& text) {
    Txt_Actual->setText(text);
}

void Frm_VELTRA::ShowDemoCurrent(const QString& text) {
    Txt_DemoMessstrom->setText(text);
}

void Frm_VELTRA::ShowDemoResistance(const QString& text) {
    Txt_DemoWiderstand->setText(text);
}

void Frm_VELTRA::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    const int statusHeight = statusBar_->sizeHint().height();
    statusBar_->setGeometry(0, height() - statusHeight, width(), statusHeight);
    client_->setGeometry(0, menuBar_->height(), width(),
                         height() - menuBar_->height() - statusHeight);

    const ListSizes resized = ResizedLists(OuterSizeTwips(), listSizes_);
    if (resized == listSizes_) return;
    listSizes_ = resized;
    testObject_->ResizeLists(listSizes_);
}

void Frm_VELTRA::done(int result) {
    // A close during a measurement asks it to stop and takes effect when it has ended: the
    // shut-down never switches demo mode under a running cycle.
    if (session_.Busy()) {
        session_.RequestClose();
        closeRequested_ = true;
        return;
    }
    // Before anything of the shut-down: lists the operator asked to save and that could not be
    // saved keep the panel open.
    closeRequested_ = false;
    if (!ConfirmSaveChanges()) return;
    Unload();
    QDialog::done(result);
}

void Frm_VELTRA::Unload() {
    StorePresets();
    services_.link.SetDemoMode(false);
}

void Frm_VELTRA::StorePresets() {
    platform::SettingsStore& settings = services_.settings;
    for (int row = 0; row < kPresetRows; ++row) {
        settings.Write(kPresetSection, ImmediateStartKey(row),
                       Chk_Strom[row]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    for (int row = 0; row < kPresetRows; ++row)
        settings.Write(kPresetSection, PresetKey(row), state_.PresetCurrent[row]);
}

}  // namespace brantor::panel
