#pragma once

#include <QDialog>

#include <memory>

#include "gui/screen_metrics.h"
#include "panel/connection_status_bar.h"
#include "panel/cycle_controls.h"
#include "panel/demo_inputs.h"
#include "panel/displays.h"
#include "panel/focus_keeper.h"
#include "panel/memory_menu.h"
#include "panel/panel_session.h"
#include "panel/panel_state.h"
#include "panel/panel_timers.h"
#include "panel/plan_controls.h"
#include "panel/plan_menu.h"
#include "panel/preset_controls.h"
#include "panel/profile_menu.h"
#include "panel/protocol_menu.h"
#include "panel/settings_switches.h"
#include "panel/startup_rules.h"
#include "panel/test_object_lists.h"
#include "panel/trend_menu.h"
#include "panel/twips_layout.h"
#include "records/recovery_journal.h"
#include "records/test_object.h"
#include "services/services.h"

class QAction;
class QMenuBar;
class QStatusBar;

namespace brantor::panel {

// The remote-control panel: presets, Start/Stop, the displays and lamps, the instrument's
// settings switches and the lists of the test object. It is opened modally for one session
// with the instrument (or in demo mode). Its parts show what its PanelSession and its test object
// tell them and forward the operator's actions to them, and its menus' classes handle the menu
// entries; the frame itself locks the controls, shows the busy pointer and tells the operator
// what the session asks it to. The state lives in a PanelState owned by the opener, so that it
// carries over to the next opening. The test object is the panel's own: every opening starts
// without one.
class Frm_VELTRA : public QDialog, private PanelView {
    Q_OBJECT

  public:
    Frm_VELTRA(Services services, PanelState& state, QWidget* owner);

    // Start-up, before the window is shown: presets, the instrument's settings.
    void Load();

    // Disable and enable the operating controls around an instrument operation. Not counted:
    // one unlock undoes any number of locks, but an unlock asked for while an operation runs
    // waits for its end.
    void LockControls() override;
    void UnlockControls() override;

    PanelState& State() { return state_; }
    records::TestObject& Object() { return object_; }
    PanelSession& Session() { return session_; }
    QtPanelTimers& Timers() { return timers_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Every way of closing the panel ends here: the shut-down steps run first.
    void done(int result) override;

  private:
    // Building the view.
    void CreateMenus();
    // The parts on the client area, in the order they stack.
    void CreateParts();
    void ConnectHandlers();
    void SetTabOrder();
    void ResizeToDesign();
    // The window's size as its frame would make it at design, in twips.
    QSize OuterSizeTwips() const;

    // Start-up and shut-down.
    void ShowDemoFrame();
    void SetUpLists();
    void PlaceWindow();
    void StorePresets();
    void mnu_beenden_Click();
    void Unload();

    // What only the frame does for the session.
    platform::BusyPointer ShowBusy() override;
    void TellRecordNotRead() override;
    void TellSlotNotRead(int slot) override;
    void TellSlotNotErased(int slot) override;
    void TellConnectionLost() override;
    // Once in the panel's life: the first failure says it for every later one.
    void TellJournalNotKept();
    // What the frame does when the session or the object tells it: the title's unsaved mark
    // follows the object's changed state; a close asked for during an operation takes effect
    // after it.
    void ShowDataChanged(bool changed);
    void CloseIfRequested();

    // What LockControls and UnlockControls cover.
    QList<QWidget*> OperatingControls() const;
    QList<QWidget*> InstrumentOnlyControls() const;
    QList<QAction*> LockedMenuItems() const;

    Services services_;
    PanelState& state_;
    QtPanelTimers timers_;
    records::RecoveryJournal journal_;
    // Before the object, which asks it its questions.
    std::unique_ptr<ProfileMenu> profileMenu_;
    records::TestObject object_;
    PanelSession session_;
    gui::ScreenMetrics metrics_;
    FocusKeeper focus_;
    QMenuBar* menuBar_;
    QWidget* client_;  // the window below the menu bar, laid out in twips
    TwipsLayout layout_;
    QStatusBar* statusBar_;  // below the client area, which it leaves as designed
    std::unique_ptr<ConnectionStatusBar> connection_;  // the status bar's text
    // The groups of controls, each on the client area. Destroyed before the controls: a box
    // that loses the focus as the window goes confirms nothing to a window half gone.
    std::unique_ptr<PresetControls> presets_;
    std::unique_ptr<SettingsSwitches> switches_;
    std::unique_ptr<Displays> displays_;
    std::unique_ptr<CycleControls> cycle_;
    std::unique_ptr<DemoInputs> demo_;
    std::unique_ptr<TestObjectLists> testObject_;  // the header and the lists
    std::unique_ptr<PlanControls> plan_;           // the plan's next point beside the header
    // The other menus' handlers, a class for each group of entries.
    std::unique_ptr<ProtocolMenu> protocolMenu_;
    std::unique_ptr<TrendMenu> trendMenu_;
    std::unique_ptr<PlanMenu> planMenu_;
    std::unique_ptr<MemoryMenu> memoryMenu_;

    QAction* mnu_newbraker = nullptr;
    QAction* mnu_openbreaker = nullptr;
    QAction* mnu_Print = nullptr;
    QAction* Mnu_Save = nullptr;
    QAction* mnu_trend = nullptr;
    QAction* mnu_limits = nullptr;
    QAction* mnu_plan = nullptr;
    QAction* mnu_beenden = nullptr;
    QAction* mnu_readeeprom = nullptr;
    QAction* mnu_clear = nullptr;
    ListSizes listSizes_ = kDesignListSizes;  // twips, until the window is resized
    bool closeRequested_ = false;             // closed while an operation runs: closes after it
    bool journalNotKeptTold_ = false;         // the operator knows that rows are not journalled
};

}  // namespace brantor::panel
