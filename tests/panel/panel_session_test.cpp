// The panel's session without its window: the frames it sends, what it shows and what it keeps,
// against a scripted instrument, in microseconds.

#include <gtest/gtest.h>

#include <QStringList>

#include <map>

#include "panel/panel_session.h"
#include "support/qt_printers.h"
#include "support/scripted_link.h"
#include "support/temp_settings.h"

namespace brantor::panel {
namespace {

using namespace std::chrono_literals;

// What the window was asked to show, in order, as short lines.
class RecordingView : public PanelView {
  public:
    void LockControls() override { shown << "lock"; }
    void UnlockControls() override { shown << "unlock"; }
    void ShowBusy(bool busy) override { shown << (busy ? "busy" : "idle"); }
    void ShowFirmware(const std::optional<QString>& label) override {
        shown << (label ? "firmware " + *label : "firmware hidden");
    }
    void ShowSwitches(const SwitchTicks& ticks) override {
        switches = ticks;
        shown << "switches";
    }
    void ShowClampOn(bool on) override { shown << (on ? "clamp on" : "clamp off"); }
    void ShowClampSensitivity(const QString& text) override { shown << "sensitivity " + text; }
    void ShowActualCurrent(const QString& text) override { shown << "actual " + text; }
    void ShowDemoCurrent(const QString& text) override { shown << "demo current " + text; }
    void ShowDemoResistance(const QString& text) override { shown << "demo resistance " + text; }
    void ShowLamps(const StatusLamps& shownLamps) override {
        lamps = shownLamps;
        shown << "lamps";
    }
    void ShowActivity(const QColor& colour) override {
        shown << (colour == kAlarmOn ? "activity on" : "activity off");
    }

    QStringList shown;
    std::optional<SwitchTicks> switches;
    std::optional<StatusLamps> lamps;
};

class RecordingTimers : public PanelTimers {
  public:
    void Start(PanelTimer timer, std::chrono::milliseconds interval) override {
        started.emplace_back(timer, interval);
    }
    void Stop(PanelTimer timer) override { stopped.push_back(timer); }

    std::vector<std::pair<PanelTimer, std::chrono::milliseconds>> started;
    std::vector<PanelTimer> stopped;
};

// The frames of the panel's start-up, and of the re-read before every start.
const QStringList kIdentityFrames = {"A3 0", "T7 0", "T9 1"};
const QStringList kSettingsFrames = {
    "T0 1",  "T2 0", "T0 29", "T2 0", "T0 30", "T2 0",   // settings word, clamp
    "T0 18", "T2 0",                                     // set current
    "T0 21", "T2 0", "T0 22", "T2 0", "T0 23", "T2 0"};  // pulse times

class PanelSessionTest : public ::testing::Test {
  protected:
    PanelSessionTest() {
        // An instrument with firmware 4.40, buzzer on, the 600 A model, clamp on at 12.5 mV/A.
        link.memory = {{1, 0x0218}, {29, 1},    {30, 1250}, {18, 150},
                       {21, 1100},  {22, 2900}, {23, 900}};
        link.answers = {{"T9 1", 440}, {"TB 0", 0x14}};
    }

    testing_support::TempSettings settings;
    testing_support::ScriptedLink link{settings.store};
    RecordingView view;
    RecordingTimers timers;
    PanelState state;
    PanelSession session{state, link, settings.store, view, timers};
};

TEST_F(PanelSessionTest, StartUpReadsIdentityAndSettingsInOrder) {
    session.ReadInstrumentSettings();

    EXPECT_EQ(link.frames, kIdentityFrames + kSettingsFrames);
    EXPECT_EQ(view.shown, (QStringList{"lock", "busy", "firmware 4.40", "switches", "clamp on",
                                       "sensitivity 12.50", "actual 150", "demo current 150",
                                       "unlock", "idle"}));
    EXPECT_EQ(state.SettingsWord, 0x0218);
    ASSERT_TRUE(view.switches);
    EXPECT_EQ(*view.switches, (SwitchTicks{.Chk_Piepser = true, .Chk_Druck_erweitert = true}));
    EXPECT_TRUE(state.ClampOn);
    EXPECT_EQ(state.ClampSensitivityRaw, 1250);
    EXPECT_EQ(state.RiseTime, 1100);
    EXPECT_EQ(state.HoldTime, 2900);
    EXPECT_EQ(state.FallTime, 900);
    EXPECT_FALSE(state.Loading);
}

TEST_F(PanelSessionTest, AnUnansweredA3ReadsNothing) {
    link.failing = {"A3 0"};
    state.SettingsWord = 0x0123;  // from an earlier opening in this run
    state.ClampSensitivityRaw = 777;

    session.ReadInstrumentSettings();

    EXPECT_EQ(link.frames, QStringList{"A3 0"});
    EXPECT_EQ(view.shown, (QStringList{"lock", "busy", "unlock", "idle"}));
    EXPECT_EQ(state.SettingsWord, 0x0123);
    EXPECT_EQ(state.ClampSensitivityRaw, 777);
    EXPECT_FALSE(state.Loading);
}

TEST_F(PanelSessionTest, AnUnansweredFirmwareQueryLeavesTheLabel) {
    link.failing = {"T9 1"};
    session.ReadInstrumentSettings();
    EXPECT_EQ(link.frames, kIdentityFrames + kSettingsFrames);
    EXPECT_FALSE(view.shown.join(',').contains("firmware"));
    EXPECT_TRUE(view.shown.contains("actual 150"));
}

// A read that fails delivers no value: what it would have set stays as it was, and the rest is
// read all the same.
TEST_F(PanelSessionTest, AFailedReadLeavesItsValueAndNothingElse) {
    struct Case {
        int address;
        const char* notShown;  // the display the read would have filled
    };
    for (const Case& c : {Case{1, "switches"}, Case{29, "clamp on"}, Case{30, "sensitivity 12.50"},
                          Case{18, "actual 150"}, Case{21, ""}, Case{22, ""}, Case{23, ""}}) {
        SCOPED_TRACE(c.address);
        PanelState earlier;
        earlier.SettingsWord = 0x4000;
        earlier.ClampOn = false;
        earlier.ClampSensitivityRaw = 500;
        earlier.RiseTime = earlier.HoldTime = earlier.FallTime = 7;
        state = earlier;
        view.shown.clear();
        link.frames.clear();
        link.failingReads = {c.address};

        session.RefreshSettings();

        EXPECT_EQ(link.frames, kSettingsFrames);
        EXPECT_EQ(state.SettingsWord, c.address == 1 ? 0x4000 : 0x0218);
        EXPECT_EQ(state.ClampOn, c.address != 29);
        EXPECT_EQ(state.ClampSensitivityRaw, c.address == 30 ? 500 : 1250);
        EXPECT_EQ(state.RiseTime, c.address == 21 ? 7 : 1100);
        EXPECT_EQ(state.HoldTime, c.address == 22 ? 7 : 2900);
        EXPECT_EQ(state.FallTime, c.address == 23 ? 7 : 900);
        if (*c.notShown) {
            EXPECT_FALSE(view.shown.contains(c.notShown));
        }
        EXPECT_EQ(view.shown.contains("demo current 150"), c.address != 18);
    }
}

TEST_F(PanelSessionTest, RefreshReadsTheSettingsWithoutLockingOrIdentity) {
    session.RefreshSettings();
    EXPECT_EQ(link.frames, kSettingsFrames);
    EXPECT_FALSE(view.shown.contains("lock"));
    EXPECT_FALSE(view.shown.contains("busy"));
    EXPECT_FALSE(state.Loading);
}

TEST_F(PanelSessionTest, SetCurrentOutOfRangeShows200) {
    link.memory[18] = 700;
    session.RefreshSettings();
    EXPECT_TRUE(view.shown.contains("actual 200"));
}

TEST_F(PanelSessionTest, DemoModeTalksToTheMirrorOnly) {
    link.demoMode = true;
    // Pointer 8: the newest simulated record is slot 7, keys 9056 ..
    for (const auto& [key, value] : std::map<QString, QString>{{"31", "8"},
                                                               {"1", QString::number(0x030F)},
                                                               {"29", "1"},
                                                               {"30", "250"},
                                                               {"9056", "250"},
                                                               {"9057", "uOhm"},
                                                               {"9058", "150"}})
        settings.store.Write("EEPROM", key, value);

    session.StartDemo();
    session.ReadInstrumentSettings();

    // The parameter accesses answer from the mirror: no "T0", nothing identity-like.
    EXPECT_EQ(link.frames, (QStringList{"T2 0", "T2 0", "T2 0", "T2 0", "T2 0", "T2 0"}));
    EXPECT_EQ(view.shown, (QStringList{"demo resistance 0.2500", "demo current 150", "lock", "busy",
                                       "firmware 9.99", "switches", "sensitivity 2.50",
                                       "actual 150", "unlock", "idle"}));
    EXPECT_EQ(state.SettingsWord, 0x0006) << "the instrument-only bits are cleared";
    EXPECT_FALSE(state.ClampOn);
    EXPECT_EQ(state.DemoCurrent, 150);
    EXPECT_DOUBLE_EQ(state.DemoResistance, 0.25);
    // The simulated pulse: 1 s rise, 3 s hold, 1 s fall, written to the mirror and read back.
    EXPECT_EQ(settings.store.Read("EEPROM", "21"), "1000");
    EXPECT_EQ(settings.store.Read("EEPROM", "22"), "3000");
    EXPECT_EQ(settings.store.Read("EEPROM", "23"), "1000");
    EXPECT_EQ(state.RiseTime, 1000);
    EXPECT_EQ(state.HoldTime, 3000);
    EXPECT_EQ(state.FallTime, 1000);
    EXPECT_EQ(settings.store.Read("EEPROM", "1"), QString::number(0x030F)) << "nothing written";
}

TEST_F(PanelSessionTest, StatusPollShowsTheLampsOfAnAnswerOnly) {
    session.PollStatus();
    EXPECT_EQ(link.frames, QStringList{"TB 0"});
    ASSERT_TRUE(view.lamps);
    EXPECT_EQ(*view.lamps, LampsForStatus(0x14));

    link.failing = {"TB 0"};
    view.lamps.reset();
    session.PollStatus();
    EXPECT_FALSE(view.lamps) << "a failed poll leaves the lamps as they were";
}

TEST_F(PanelSessionTest, StatusTicksBlinkPollAndRearm) {
    state.UpdateDue = true;
    session.ServeStatusTick();
    session.OnTick(PanelTimer::Update);
    EXPECT_TRUE(state.UpdateDue);
    session.ServeStatusTick();

    EXPECT_EQ(view.shown, (QStringList{"activity on", "lamps", "activity off", "lamps"}));
    EXPECT_FALSE(state.UpdateDue);
    EXPECT_EQ(link.frames, (QStringList{"TB 0", "TB 0"}));
    ASSERT_EQ(timers.started.size(), 2u);
    EXPECT_EQ(timers.started[0], std::pair(PanelTimer::Update, 500ms));

    session.OnTick(PanelTimer::Measurement);
    EXPECT_TRUE(state.MeasureTimeUp);
    session.ResetMeasurement();
    EXPECT_FALSE(state.MeasureTimeUp);
    EXPECT_FALSE(state.UpdateDue);
    EXPECT_EQ(timers.stopped,
              (std::vector<PanelTimer>{PanelTimer::Measurement, PanelTimer::Update}));
}

}  // namespace
}  // namespace brantor::panel
