// The instrument's settings switches, forwarded to the session: each writes its setting at once,
// and the panel sets them from what it reads of the instrument.

#include "panel/settings_switches.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "gui/window_texts.h"
#include "panel/panel_session.h"
#include "panel/panel_texts.h"
#include "panel/twips_layout.h"

namespace brantor::panel {

using gui::Named;

// Builds every control on the layout's area in twips and connects the handlers only at the end,
// because ConnectHandlers passes each control pointer to connect and those pointers stay null
// until they are created here.
SettingsSwitches::SettingsSwitches(const TwipsLayout& layout, PanelSession& session,
                                   QObject* parent)
    : QObject(parent), session_(session) {
    QWidget* area = &layout.Area();
    QLabel* miscellaneous =
        layout.NewLabel("Label11", PanelTexts::tr("Miscellaneous items:"), 300, 5040, 3375, 255);
    miscellaneous->setToolTip(PanelTexts::tr("Miscellaneous items located in BRANTOR's menu"));

    // Every switch shares left 240 and width 3375; only the top and height differ, so the switches
    // below step down 240 twips apiece from 5280 to 6720.
    const auto newSwitch = [&layout, area](const char* name, const QString& caption, int top,
                                           int height) {
        auto* box = Named(new QCheckBox(caption, area), name);
        layout.Place(box, 240, top, 3375, height);
        return box;
    };
    Chk_Piepser = newSwitch("Chk_Piepser", PanelTexts::tr("Buzzer on"), 5280, 255);
    Chk_Dauerbetrieb =
        newSwitch("Chk_Dauerbetrieb", PanelTexts::tr("Continuous mode on"), 5520, 255);
    Chk_12h = newSwitch("Chk_12h", PanelTexts::tr("Time: 12h format"), 5760, 255);
    Chk_US = newSwitch("Chk_US", PanelTexts::tr("Date: mm.dd.yy format"), 6000, 255);
    Chk_Druck_erweitert =
        newSwitch("Chk_Druck_erweitert", PanelTexts::tr("Printout all values"), 6240, 255);
    Chk_Temp_Comp =
        newSwitch("Chk_Temp_Comp", PanelTexts::tr("Temperature compensation on"), 6480, 255);
    // As high as the check mark, and no higher than the date frame below leaves.
    Chk_Clamp = newSwitch("Chk_Clamp", PanelTexts::tr("Current clamp CT on"), 6720, 240);

    // The frame's top of 6960 is the clamp switch's top 6720 plus its height 240, so the frame
    // begins right where that switch ends.
    Frm_DateFormat = Named(new QGroupBox(PanelTexts::tr("Date:"), area), "Frm_DateFormat");
    // The frames are higher than at design, their options spaced apart, so that each option's
    // circle stands whole inside its frame, clear of its edges and of the other options.
    layout.Place(Frm_DateFormat, 240, 6960, 2415, 600);
    // One order at a time; only a word with both order bits set chooses none (ShowDateOrder).
    dateOrder_ = new QButtonGroup(Frm_DateFormat);
    // Options are placed in the frame's own coordinates. Adding each to dateOrder_ makes choosing
    // one clear the others.
    const auto newDateOption = [&layout, this](const char* name, const QString& caption, int left) {
        auto* option = Named(new QRadioButton(caption, Frm_DateFormat), name);
        dateOrder_->addButton(option);
        layout.Place(option, left, 285, 735, 240);
        return option;
    };
    Opt_DMY = newDateOption("Opt_DMY", PanelTexts::tr("DMY"), 120);
    Opt_MDY = newDateOption("Opt_MDY", PanelTexts::tr("MDY"), 840);
    Opt_YMD = newDateOption("Opt_YMD", PanelTexts::tr("YMD"), 1560);

    Label14 = layout.NewLabel("Label14", PanelTexts::tr("Firmware version:"), 300, 7680, 1335, 195);
    // The value reads "none" until ShowFirmware sets it from what the session reads.
    Lbl_firmware = layout.NewLabel("Lbl_firmware", PanelTexts::tr("none"), 1680, 7680, 1995, 195);
    But_print = Named(new QPushButton(PanelTexts::tr("&Print"), area), "But_print");
    layout.Place(But_print, 1200, 8040, 1515, 375);

    // Nothing can reach the session before this call, so all the controls already exist when the
    // first click or signal arrives.
    ConnectHandlers();
}

void SettingsSwitches::ConnectHandlers() {
    // clicked fires only on a user's action, never on setChecked, so the Show methods below can
    // set ticks without writing anything back to the instrument.
    connect(Chk_Piepser, &QCheckBox::clicked, this, &SettingsSwitches::Chk_Piepser_Click);
    connect(Chk_Dauerbetrieb, &QCheckBox::clicked, this, &SettingsSwitches::Chk_Dauerbetrieb_Click);
    connect(Chk_12h, &QCheckBox::clicked, this, &SettingsSwitches::Chk_12h_Click);
    connect(Chk_US, &QCheckBox::clicked, this, &SettingsSwitches::Chk_US_Click);
    connect(Chk_Druck_erweitert, &QCheckBox::clicked, this,
            &SettingsSwitches::Chk_Druck_erweitert_Click);
    connect(Chk_Temp_Comp, &QCheckBox::clicked, this, &SettingsSwitches::Chk_Temp_Comp_Click);
    connect(Chk_Clamp, &QCheckBox::clicked, this, &SettingsSwitches::Chk_Clamp_Click);
    connect(Opt_DMY, &QRadioButton::clicked, this, &SettingsSwitches::Opt_DMY_Click);
    connect(Opt_MDY, &QRadioButton::clicked, this, &SettingsSwitches::Opt_MDY_Click);
    connect(Opt_YMD, &QRadioButton::clicked, this, &SettingsSwitches::Opt_YMD_Click);
    connect(But_print, &QPushButton::clicked, this, &SettingsSwitches::But_print_Click);
    // The session emits these both after it reads the instrument and when it refuses a click, to
    // put a control back to the held value.
    connect(&session_, &PanelSession::FirmwareRead, this, &SettingsSwitches::ShowFirmware);
    connect(&session_, &PanelSession::SwitchesChanged, this, &SettingsSwitches::ShowSwitches);
    connect(&session_, &PanelSession::ClampOnChanged, this, &SettingsSwitches::ShowClampOn);
    connect(&session_, &PanelSession::DateOrderChanged, this, &SettingsSwitches::ShowDateOrder);
}

// The session ignores the click while loading, while busy, or before the settings word is known,
// and re-emits the held ticks instead.
void SettingsSwitches::Chk_Piepser_Click(bool ticked) {
    session_.SwitchClicked(settings_bit::kBuzzer, ticked);
}

void SettingsSwitches::Chk_Dauerbetrieb_Click(bool ticked) {
    session_.SwitchClicked(settings_bit::kContinuousMode, ticked);
}

void SettingsSwitches::Chk_12h_Click(bool ticked) {
    session_.SwitchClicked(settings_bit::kTwelveHourClock, ticked);
}

void SettingsSwitches::Chk_US_Click(bool ticked) {
    session_.SwitchClicked(settings_bit::kMonthDayDate, ticked);
}

void SettingsSwitches::Chk_Druck_erweitert_Click(bool ticked) {
    session_.SwitchClicked(settings_bit::kPrintAllValues, ticked);
}

void SettingsSwitches::Chk_Temp_Comp_Click(bool ticked) {
    session_.SwitchClicked(settings_bit::kTemperatureCompensation, ticked);
}

// The clamp goes through its own call because its state is a separate parameter, not a bit of the
// settings word, and it does not wait for that word to be read.
void SettingsSwitches::Chk_Clamp_Click(bool ticked) {
    session_.ClampSwitchClicked(ticked);
}

// An option carries no tick: the chosen order replaces both order bits of the word at once.
void SettingsSwitches::Opt_DMY_Click() {
    session_.DateOrderChosen(DateOrder::DayMonthYear);
}

void SettingsSwitches::Opt_MDY_Click() {
    session_.DateOrderChosen(DateOrder::MonthDayYear);
}

void SettingsSwitches::Opt_YMD_Click() {
    session_.DateOrderChosen(DateOrder::YearMonthDay);
}

// Ignored by the session while another operation runs.
void SettingsSwitches::But_print_Click() {
    session_.PrintPressed();
}

// Exactly one of the two date controls is visible: on 9600 baud the US switch, otherwise the frame
// with the three orders.
void SettingsSwitches::ShowDateControls(bool variant9600) {
    Chk_US->setVisible(variant9600);
    Frm_DateFormat->setVisible(!variant9600);
}

// Unticks and disables the clamp and the switches of settings_bit::kInstrumentOnly. Chk_12h and
// the date controls stay usable. setChecked emits no clicked, so nothing is written.
void SettingsSwitches::EnterDemoMode() {
    for (QCheckBox* box :
         {Chk_Dauerbetrieb, Chk_Piepser, Chk_Druck_erweitert, Chk_Temp_Comp, Chk_Clamp}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    But_print->setEnabled(false);
}

void SettingsSwitches::ShowFirmware(const std::optional<QString>& label) {
    for (QWidget* control : std::initializer_list<QWidget*>{Lbl_firmware, Label14, Chk_Temp_Comp})
        control->setVisible(label.has_value());
    if (label) Lbl_firmware->setText(*label);
}

// The clamp is not among these ticks because it follows its own signal, ShowClampOn.
void SettingsSwitches::ShowSwitches(const SwitchTicks& ticks) {
    Chk_Dauerbetrieb->setChecked(ticks.continuousMode);
    Chk_12h->setChecked(ticks.twelveHourClock);
    Chk_US->setChecked(ticks.monthDayDate);
    Chk_Piepser->setChecked(ticks.buzzer);
    Chk_Temp_Comp->setChecked(ticks.temperatureCompensation);
    Chk_Druck_erweitert->setChecked(ticks.printAllValues);
}

void SettingsSwitches::ShowClampOn(bool on) {
    Chk_Clamp->setChecked(on);
}

void SettingsSwitches::ShowDateOrder(DateOrder order) {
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
            // With exclusivity restored afterwards, the group shows no option chosen until a later
            // setChecked picks one.
            for (QAbstractButton* option : dateOrder_->buttons()) option->setChecked(false);
            dateOrder_->setExclusive(true);
            break;
    }
}

// Together with InstrumentOnlyControls these lists cover every control in TabOrder, each exactly
// once.
QList<QWidget*> SettingsSwitches::OperatingControls() const {
    return {Chk_12h, Chk_US, Opt_DMY, Opt_MDY, Opt_YMD};
}

QList<QWidget*> SettingsSwitches::InstrumentOnlyControls() const {
    return {But_print,   Chk_Dauerbetrieb, Chk_Druck_erweitert,
            Chk_Piepser, Chk_Temp_Comp,    Chk_Clamp};
}

// Every control that writes through the settings word: all of them except the clamp switch and
// Print.
QList<QWidget*> SettingsSwitches::SettingsWordControls() const {
    return {Chk_Dauerbetrieb,    Chk_12h, Chk_US,  Chk_Piepser, Chk_Temp_Comp,
            Chk_Druck_erweitert, Opt_DMY, Opt_MDY, Opt_YMD};
}

// Runs top to bottom as placed, the options left to right, and ends with Print.
QList<QWidget*> SettingsSwitches::TabOrder() const {
    return {Chk_Piepser,   Chk_Dauerbetrieb, Chk_12h, Chk_US,  Chk_Druck_erweitert,
            Chk_Temp_Comp, Chk_Clamp,        Opt_DMY, Opt_MDY, Opt_YMD,
            But_print};
}

}  // namespace brantor::panel
