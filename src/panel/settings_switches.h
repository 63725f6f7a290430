#pragma once

#include <QObject>

#include <optional>

#include "panel/settings_word.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace brantor::panel {

class PanelSession;
class TwipsLayout;

// "Miscellaneous items": the switches that mirror the instrument's own settings (buzzer,
// continuous mode, 12-hour clock, date format, printout of all values, temperature
// compensation, current clamp), the firmware version, and Print, which makes the instrument
// print on its own printer.
class SettingsSwitches : public QObject {
    Q_OBJECT

  public:
    SettingsSwitches(const TwipsLayout& layout, PanelSession& session, QObject* parent);

    // Instruments at 9600 baud know only the US date switch, those at 115200 the date orders.
    void ShowDateControls(bool variant9600);
    // Demo mode has none of the switches that only an instrument has, nor its printer.
    void EnterDemoMode();
    // The date order of a settings word, shown as the panel opens; the session tells the rest.
    void ShowDateOrder(DateOrder order);

    // What the panel's locking and tab order cover.
    QList<QWidget*> OperatingControls() const;
    QList<QWidget*> InstrumentOnlyControls() const;
    // The switches and options of the settings word: of no use until it has been read.
    QList<QWidget*> SettingsWordControls() const;
    QList<QWidget*> TabOrder() const;

  private:
    void ConnectHandlers();
    // The firmware version for the label; nullopt hides the label and the temperature switch,
    // which older firmware lacks.
    void ShowFirmware(const std::optional<QString>& label);
    void ShowSwitches(const SwitchTicks& ticks);
    void ShowClampOn(bool on);
    void Chk_Piepser_Click(bool ticked);
    void Chk_Dauerbetrieb_Click(bool ticked);
    void Chk_12h_Click(bool ticked);
    void Chk_US_Click(bool ticked);
    void Chk_Druck_erweitert_Click(bool ticked);
    void Chk_Temp_Comp_Click(bool ticked);
    void Chk_Clamp_Click(bool ticked);
    void Opt_DMY_Click();
    void Opt_MDY_Click();
    void Opt_YMD_Click();
    void But_print_Click();

    PanelSession& session_;
    QCheckBox* Chk_Piepser = nullptr;       // buzzer
    QCheckBox* Chk_Dauerbetrieb = nullptr;  // continuous mode
    QCheckBox* Chk_12h = nullptr;
    QCheckBox* Chk_US = nullptr;               // dates as mm.dd.yy
    QCheckBox* Chk_Druck_erweitert = nullptr;  // print all values
    QCheckBox* Chk_Temp_Comp = nullptr;
    QCheckBox* Chk_Clamp = nullptr;
    QGroupBox* Frm_DateFormat = nullptr;
    QRadioButton* Opt_DMY = nullptr;
    QRadioButton* Opt_MDY = nullptr;
    QRadioButton* Opt_YMD = nullptr;
    QButtonGroup* dateOrder_ = nullptr;
    QLabel* Label14 = nullptr;  // "Firmware version:"
    QLabel* Lbl_firmware = nullptr;
    QPushButton* But_print = nullptr;
};

}  // namespace brantor::panel
