#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <optional>

#include "gui/screen_metrics.h"
#include "panel/panel_session.h"
#include "panel/panel_state.h"
#include "panel/panel_timers.h"
#include "panel/startup_rules.h"
#include "print/protocol.h"
#include "records/limits.h"
#include "records/recovery_journal.h"
#include "services/services.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimer;

namespace brantor::records {
struct ProfileHeader;
}

namespace brantor::panel {

class Frm_Trend;
class Lamp;
class TestObjectPart;

// The remote-control panel: presets, Start/Stop, the displays and lamps, the instrument's
// settings switches and the lists of the test object. It is opened modally for one session
// with the instrument (or in demo mode). It shows what its PanelSession knows and does, and
// forwards the operator's actions to it; the state lives in a PanelState owned by the opener,
// so that it carries over to the next opening.
class Frm_VELTRA : public QDialog, private PanelView {
    Q_OBJECT

  public:
    Frm_VELTRA(Services services, PanelState& state, QWidget* owner);

    // Start-up, before the window is shown: texts, presets, the instrument's settings.
    void Load();

    // Disable and enable the operating controls around an instrument operation. Not counted:
    // one unlock undoes any number of locks, but an unlock asked for while an operation runs
    // waits for its end.
    void LockControls() override;
    void UnlockControls() override;

    // Checks the text of Txt_Zyklus and takes it as the cycle time.
    void ValidateCycleTime();

    // The test object's profile (profile_menu.cpp), by the File menu's entries.
    void NewProfile();
    void OpenProfile();
    void SaveProfile();
    // Offers to save changed lists; false when the operator cancelled, or wanted them saved and
    // they were not (the write failed or no profile was created for them): whatever was to
    // follow is abandoned and must not throw them away.
    bool ConfirmSaveChanges();

    // The test protocol of what the panel shows, printed or exported (protocol_menu.cpp).
    void PrintListe();

    PanelState& State() { return state_; }
    PanelSession& Session() { return session_; }
    QtPanelTimers& Timers() { return timers_; }

    // The controls, by their given names. Rows of presets are indexed 0..5 and named
    // Txt_Strom, Txt_Strom1 .. Txt_Strom5 and so on.
    std::array<QLineEdit*, kPresetRows> Txt_Strom{};
    std::array<QPushButton*, kPresetRows> But_Strom{};
    std::array<QCheckBox*, kPresetRows> Chk_Strom{};
    QLabel* Label1 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* Txt_Actual = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Txt_Clampsens = nullptr;
    QPushButton* But_Clampsens = nullptr;
    QLabel* Label11 = nullptr;
    QCheckBox* Chk_Piepser = nullptr;
    QCheckBox* Chk_Dauerbetrieb = nullptr;
    QCheckBox* Chk_12h = nullptr;
    QCheckBox* Chk_US = nullptr;
    QCheckBox* Chk_Druck_erweitert = nullptr;
    QCheckBox* Chk_Temp_Comp = nullptr;
    QCheckBox* Chk_Clamp = nullptr;
    QGroupBox* Frm_DateFormat = nullptr;
    QRadioButton* Opt_DMY = nullptr;
    QRadioButton* Opt_MDY = nullptr;
    QRadioButton* Opt_YMD = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Lbl_firmware = nullptr;
    QPushButton* But_print = nullptr;

    QLineEdit* Txt_Messwert = nullptr;
    Lamp* Shp_mOhm = nullptr;
    Lamp* Shp_uOhm = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Lbl_mOhm = nullptr;
    QLabel* Lbl_uOhm = nullptr;
    QLineEdit* Txt_Messstrom = nullptr;
    QLabel* Lbl_Strom = nullptr;
    Lamp* Shp_Led1 = nullptr;
    Lamp* Shp_Led2 = nullptr;
    Lamp* Shp_Led3 = nullptr;
    Lamp* Shp_Iset = nullptr;
    QLabel* Lbl_Iset = nullptr;
    QPushButton* But_Start = nullptr;
    Lamp* Shp_Active = nullptr;
    QLabel* Lbl_Restart = nullptr;
    QLabel* Lbl_TimeToAutostart = nullptr;
    QLabel* Lbl_Sec = nullptr;
    QGroupBox* Frm_Automatic_Restart = nullptr;
    QRadioButton* Opt_Single = nullptr;
    QRadioButton* Opt_Automatic = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Txt_Zyklus = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* Txt_Clampcurrent = nullptr;
    QLabel* Label3 = nullptr;

    QFrame* Lne_DemoMode = nullptr;
    QLabel* Lbl_DemoMode = nullptr;
    QLabel* Lbl_DemoMessstrom = nullptr;
    QLineEdit* Txt_DemoMessstrom = nullptr;
    QLabel* Lbl_DemoMesswiderstand = nullptr;
    QLabel* Lbl_DemoRange = nullptr;
    QLabel* Lbl_Demo_mOhm = nullptr;
    QLineEdit* Txt_DemoWiderstand = nullptr;

    // The status bar's text: the port, its speed and the instrument read on it, or "Demo".
    QLabel* Lbl_Connection = nullptr;

    QAction* Mnu_Datei = nullptr;
    QAction* mnu_newbraker = nullptr;
    QAction* mnu_openbreaker = nullptr;
    QAction* mnu_Print = nullptr;
    QAction* Mnu_Save = nullptr;
    QAction* mnu_trend = nullptr;
    QAction* mnu_limits = nullptr;
    QAction* mnu_beenden = nullptr;
    QAction* mnu_instrument = nullptr;
    QAction* mnu_readeeprom = nullptr;
    QAction* mnu_clear = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every way of closing the panel ends here: the shut-down steps run first.
    void done(int result) override;

  private:
    // Building the view (frm_veltra.cpp).
    void CreateMenus();
    void CreateOperatingColumn();
    void CreateDisplayColumn();
    void CreateDemoFrame();
    void CreateTestObjectArea();
    void SetTabOrder();
    void ResizeToDesign();
    // The window's size as its frame would make it at design, in twips.
    QSize OuterSizeTwips() const;
    void Place(QWidget* control, int left, int top, int width, int height) const;
    QLabel* NewLabel(const char* name, const QString& text, int left, int top, int width,
                     int height);
    QLineEdit* NewDisplay(const char* name, const QString& text, int pointSize, int left, int top,
                          int width, int height);

    // Texts by language (frm_veltra_texts.cpp).
    void ApplyTexts(int language);

    // Start-up and shut-down (panel_startup.cpp).
    void ShowDemoFrame();
    void RestorePresets();
    void SetUpLists();
    void ShowDateControls();
    void PlaceWindow();
    void StorePresets();
    void Unload();

    // The File menu's profile entries and the profile's files (profile_menu.cpp).
    void CreateFileMenuHandlers();
    void ClearProfile();
    void ReadProfile();
    bool WriteProfileData();
    bool CreateProfileForLists();
    // A profile just created at ProfileBase, perhaps over one of the same name: that one's
    // unsaved rows and its limits are not the new test object's.
    void ForgetReplacedProfile();
    void ShowHeader(const records::ProfileHeader& header);
    // ProfileOpen, and the note that measurements are not listed without a profile.
    void SetProfileOpen(bool open);
    // The panel's own message texts by Language.
    QString ByLanguage(const char* german, const char* english) const;
    // DataChanged, and the title's unsaved mark with it.
    void SetDataChanged(bool changed);
    bool ListsEmpty() const;

    // What the session shows (panel_startup.cpp, status_display.cpp).
    void ShowBusy(bool busy) override;
    void ShowFirmware(const std::optional<QString>& label) override;
    // The status bar: the link as it is now, with what has been read of the instrument.
    void ShowIdentity(const InstrumentIdentity& identity) override;
    void ShowSwitches(const SwitchTicks& ticks) override;
    void ShowClampOn(bool on) override;
    void ShowClampSensitivity(const QString& text) override;
    void ShowActualCurrent(const QString& text) override;
    void ShowDemoCurrent(const QString& text) override;
    void ShowDemoResistance(const QString& text) override;
    void ShowLamps(const StatusLamps& lamps) override;
    void ShowActivity(const QColor& colour) override;
    void ShowPulseLampsOff() override;
    void ShowResistance(const QString& text) override;
    void ShowMeasuringCurrent(const QString& text) override;
    void ShowClampCurrent(const QString& text) override;
    // The title's unsaved mark follows DataChanged.
    void ShowDataChanged(bool changed) override;
    void TellRecordNotRead() override;
    void TellSlotNotRead(int slot) override;
    void TellSlotNotErased(int slot) override;
    bool AskToRecover(int rows) override;
    void TellConnectionLost() override;
    // Once in the panel's life: the first failure says it for every later one.
    void TellJournalNotKept() override;

    // What LockControls and UnlockControls cover (control_locking.cpp).
    QList<QWidget*> OperatingControls() const;
    QList<QWidget*> InstrumentOnlyControls() const;
    // The switches and options of the settings word: of no use until it has been read.
    QList<QWidget*> SettingsWordControls() const;
    QList<QAction*> LockedMenuItems() const;
    // Disabling the control that has the focus would pass the focus on to the next one, a text
    // box perhaps, where the next key would type: the window holds it instead and gives it back
    // when the control is enabled again, unless the operator has put it elsewhere meanwhile.
    void EnableControl(QWidget* control, bool enabled);

    // The measurement cycle's controls (measurement_cycle.cpp).
    void CreateMeasurementHandlers();
    // The boxes confirmed by Enter or by leaving them: Txt_Zyklus and the demo inputs.
    QList<QLineEdit*> ConfirmedBoxes() const;
    void Confirm(QLineEdit* box, bool byEnter);
    void MoveFocus(QWidget* to);
    void SetStartEnabled(bool enabled) override;
    void ShowCountdown(int seconds) override;
    void OperationEnded() override;
    void ShowPreset(int row, const QString& text) override;
    void ShowDateOrder(DateOrder order) override;
    // The presets, the clamp sensitivity and the switches (measurement_cycle.cpp).
    void CreateSettingsHandlers();
    // What the protocol reads: the header labels, the comment lines and the measurement rows.
    print::ProtocolData ProtocolOfLists() const;
    // Where the file dialogs of the protocol and the trend start (protocol_menu.cpp).
    QString FileFolder() const;
    // The trend window and the limits (trend_menu.cpp).
    void CreateTrendHandlers();
    void OpenTrend();
    // The list judges its rows with the limits as they are now; the trend shows the verdicts.
    void JudgeMeasurements();
    // An open trend window draws the rows and their verdicts.
    void ShowTrend();
    // Tells the operator that limits need an open profile; false when one is open.
    bool LimitsNeedAProfile();
    void EditLimits();
    void SetBaseline(int row);
    // Writes the limits to the profile's .lim file and judges with them; a failed write is told
    // and leaves the limits as they were.
    void StoreLimits(const records::Limits& limits);
    // The open profile's limits, or none.
    void ReadLimits();
    // The Instrument menu (memory_menu.cpp).
    void CreateMemoryMenuHandlers();
    void EraseInstrumentMemory();

    Services services_;
    PanelState& state_;
    QtPanelTimers timers_;
    records::RecoveryJournal journal_;
    PanelSession session_;
    gui::ScreenMetrics metrics_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;        // the window below the menu bar, laid out in twips
    QStatusBar* statusBar_ = nullptr;  // below the client area, which it leaves as designed
    QButtonGroup* dateOrder_ = nullptr;
    QList<QWidget*> demoFrame_;
    TestObjectPart* testObject_ = nullptr;    // the header and the lists
    ListSizes listSizes_ = kDesignListSizes;  // twips, until the window is resized
    bool movingFocus_ = false;                // Confirm moves the focus on
    QWidget* focusHeld_ = nullptr;            // disabled while it had the focus (EnableControl)
    bool closeRequested_ = false;             // closed while an operation runs: closes after it
    records::Limits limits_;                  // of the open profile
    bool normaliseTo20_ = false;              // the trend's switch: values and verdicts at 20 °C
    QPointer<Frm_Trend> trend_;               // open while the operator keeps it open
    QTimer* trendRedraw_ = nullptr;           // redraws the trend once after a run of list changes
    bool journalNotKeptTold_ = false;         // the operator knows that rows are not journalled
    int busyDepth_ = 0;                       // ShowBusy(true) not yet ended by ShowBusy(false)
    std::optional<platform::BusyPointer> busyPointer_;
};

}  // namespace brantor::panel
