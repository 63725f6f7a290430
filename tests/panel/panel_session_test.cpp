// The panel's session without its window: the frames it sends, what it shows and what it keeps,
// against a scripted instrument, in microseconds.

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>

#include "link/command_catalogue.h"
#include "panel/panel_session.h"
#include "panel/presets.h"
#include "platform/files.h"
#include "records/profile_files.h"
#include "records/recovery_journal.h"
#include "records/test_object.h"
#include "support/fixed_clock.h"
#include "support/qt_printers.h"
#include "support/scripted_link.h"
#include "support/scripted_ui.h"
#include "support/temp_settings.h"

namespace brantor::panel {
namespace {

using namespace std::chrono_literals;

// The measurement list's rows as their texts, the newest first, as the list shows them.
QList<QStringList> Listed(const records::TestObject& object) {
    QList<QStringList> rows;
    for (const records::MeasurementRow& row : object.Measurements().Rows())
        rows << records::TextsOf(row);
    return rows;
}

// A test object's files as reading them found them: a header, and the rows.
records::ProfileContents Profile(const QList<records::MeasurementRow>& rows = {}) {
    records::ProfileContents contents;
    contents.header = records::ProfileHeader{"CB7", {}, {}};
    contents.measurements = rows;
    return contents;
}

// What the window was asked to do and what the session and the test object told its parts, in
// order, as short lines, and the answers the window gives to the test object.
class RecordingView : public PanelView, public records::TestObjectQuestions {
  public:
    // The hourglass shown and taken back, in the same list.
    class RecordingUi : public testing_support::ScriptedUi {
      public:
        explicit RecordingUi(QStringList& shown) : shown_(shown) {}
        void ShowBusyPointer(bool busy) override {
            ScriptedUi::ShowBusyPointer(busy);
            shown_ << (busy ? "busy" : "idle");
        }

      private:
        QStringList& shown_;
    };

    void LockControls() override { shown << "lock"; }
    void UnlockControls() override { shown << "unlock"; }
    platform::BusyPointer ShowBusy() override { return platform::BusyPointer(ui); }
    void TellRecordNotRead() override { shown << "not read"; }
    void TellSlotNotRead(int slot) override {
        shown << QStringLiteral("slot %1 not read").arg(slot);
    }
    void TellSlotNotErased(int slot) override {
        shown << QStringLiteral("slot %1 not erased").arg(slot);
    }
    bool AskToRecover(int count) override {
        shown << QStringLiteral("recover %1?").arg(count);
        return recover;
    }
    void TellConnectionLost() override { shown << "connection lost"; }
    // The session never saves: no profile is created for lists.
    std::optional<QString> CreateProfileForLists() override { return std::nullopt; }

    // What the parts hear from the session.
    void Hear(const PanelSession& session) {
        const auto on = [&session](auto signal, auto record) {
            QObject::connect(&session, signal, record);
        };
        on(&PanelSession::FirmwareRead, [this](const std::optional<QString>& label) {
            shown << (label ? "firmware " + *label : "firmware hidden");
        });
        on(&PanelSession::IdentityChanged, [this](const InstrumentIdentity& shownIdentity) {
            identity = shownIdentity;
            shown << "identity";
        });
        on(&PanelSession::SwitchesChanged, [this](const SwitchTicks& ticks) {
            switches = ticks;
            shown << "switches";
        });
        on(&PanelSession::ClampOnChanged,
           [this](bool on) { shown << (on ? "clamp on" : "clamp off"); });
        on(&PanelSession::ClampSensitivityChanged,
           [this](const QString& text) { shown << "sensitivity " + text; });
        on(&PanelSession::ActualCurrentChanged,
           [this](const QString& text) { shown << "actual " + text; });
        on(&PanelSession::DemoCurrentChanged,
           [this](const QString& text) { shown << "demo current " + text; });
        on(&PanelSession::DemoResistanceChanged,
           [this](const QString& text) { shown << "demo resistance " + text; });
        on(&PanelSession::LampsRead, [this](const StatusLamps& shownLamps) {
            lamps = shownLamps;
            lampHistory.push_back(shownLamps);
            shown << "lamps";
        });
        on(&PanelSession::ActivityChanged, [this](const QColor& colour) {
            shown << (colour == kAlarmOn ? "activity on" : "activity off");
        });
        on(&PanelSession::PulseEnded, [this] { shown << "pulse off"; });
        on(&PanelSession::ResistanceChanged,
           [this](const QString& text) { shown << "resistance " + text; });
        on(&PanelSession::MeasuringCurrentChanged,
           [this](const QString& text) { shown << "current " + text; });
        on(&PanelSession::ClampCurrentChanged,
           [this](const QString& text) { shown << "clamp current " + text; });
        on(&PanelSession::MemoryRead,
           [this](int records) { notes << QStringLiteral("read %1").arg(records); });
        on(&PanelSession::MemoryErased, [this] { notes << "erased"; });
        on(&PanelSession::LineLostChanged,
           [this](bool lost) { shown << (lost ? "line lost" : "line answers"); });
        on(&PanelSession::StartEnabledChanged,
           [this](bool enabled) { shown << (enabled ? "start on" : "start off"); });
        on(&PanelSession::CountdownChanged, [this](int seconds) { countdown << seconds; });
        on(&PanelSession::OperationBegun, [this] { notes << "begun"; });
        on(&PanelSession::OperationEnded, [this] { shown << "ended"; });
        on(&PanelSession::PresetChanged, [this](int row, const QString& text) {
            shown << QStringLiteral("preset %1 %2").arg(row).arg(text);
        });
        on(&PanelSession::DateOrderChanged, [this](DateOrder order) {
            shown << QStringLiteral("date order %1").arg(static_cast<int>(order));
        });
    }

    // What the test object tells, shown as the panel shows it.
    void Hear(const records::TestObject& object) {
        using records::TestObject;
        QObject::connect(&object, &TestObject::ChangeMarked,
                         [this](bool changed) { dataChanged << changed; });
        QObject::connect(&object, &TestObject::JournalNotKept,
                         [this] { shown << "journal not kept"; });
        QObject::connect(&object, &TestObject::PlanMoved,
                         [this](const records::PlanPosition& position) {
                             nextPoints << records::NextPointName(position);
                         });
    }

    QStringList shown;
    std::optional<SwitchTicks> switches;
    InstrumentIdentity identity;
    std::optional<StatusLamps> lamps;
    std::vector<StatusLamps> lampHistory;
    QList<bool> dataChanged;  // each change of DataChanged shown
    QList<int> countdown;
    QStringList nextPoints;  // the plan's next point each time it was shown
    QStringList notes;       // the notes of the readout and the erase, and where operations began
    bool recover = true;     // the answer to AskToRecover

  private:
    RecordingUi ui{shown};
};

// The panel's timers on a clock of the test's own: a wait jumps to the next tick (or to the
// next thing the test does at a given time) until its condition holds.
class ScriptedClock : public PanelTimers {
  public:
    using Clock = std::chrono::milliseconds;

    void Start(PanelTimer timer, Clock interval) override {
        running[timer] = {now + interval, interval};
        started.emplace_back(timer, interval);
    }
    void Stop(PanelTimer timer) override {
        running.erase(timer);
        stopped.push_back(timer);
    }
    bool IsActive(PanelTimer timer) const override { return running.contains(timer); }
    void WaitUntil(const std::function<bool()>& condition) override {
        while (!condition()) {
            if (!Advance()) {
                ADD_FAILURE() << "waiting for nothing at " << now.count() << " ms";
                return;
            }
        }
    }

    // Something the operator or the instrument does at a time.
    void At(Clock when, std::function<void()> action) { actions.emplace(when, std::move(action)); }

    std::function<void(PanelTimer)> onTick;
    Clock now{0};
    std::vector<std::pair<PanelTimer, Clock>> started;
    std::vector<PanelTimer> stopped;

  private:
    struct Running {
        Clock due;
        Clock interval;
    };

    // To the next tick or action; false when there is none.
    bool Advance() {
        auto next = std::min_element(
            running.begin(), running.end(),
            [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
        const bool actionFirst = !actions.empty() && (next == running.end() ||
                                                      actions.begin()->first <= next->second.due);
        if (actionFirst) {
            auto action = actions.begin();
            now = std::max(now, action->first);
            const std::function<void()> run = action->second;
            actions.erase(action);
            run();
            return true;
        }
        if (next == running.end()) return false;
        const PanelTimer timer = next->first;
        now = next->second.due;
        if (timer == PanelTimer::AutoStart) {
            next->second.due += next->second.interval;
        } else {
            running.erase(next);
        }
        onTick(timer);
        return true;
    }

    std::map<PanelTimer, Running> running;
    std::multimap<Clock, std::function<void()>> actions;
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
        // The session's ticks reach it as the window's timers would deliver them.
        timers.onTick = [this](PanelTimer timer) { session.OnTick(timer); };
        view.Hear(session);
        view.Hear(object);
    }

    testing_support::TempSettings settings;
    testing_support::ScriptedLink link{settings.store};
    RecordingView view;
    ScriptedClock timers;
    PanelState state;
    platform::DiskFiles files;
    testing_support::FixedClock clock;
    records::RecoveryJournal journal{files, clock,
                                     records::JournalPathBeside(settings.store.FileName())};
    records::TestObject object{files, records::RowKeeping{journal, view, settings.store}};
    PanelSession session{state, link, settings.store, object, view, timers};
    // The base paths of two test objects.
    const QString cb7 = settings.dir.filePath("CB7 2024 3 7");
    const QString cb8 = settings.dir.filePath("CB8 2024 3 7");

    // The panel opened again in a later run, on the same journal file, before a test object is
    // opened in it.
    struct Reopened {
        explicit Reopened(PanelSessionTest& test)
            : journal(test.files, test.clock, test.journal.Path()),
              object(test.files, records::RowKeeping{journal, view, test.settings.store}) {
            view.Hear(object);
        }
        RecordingView view;
        records::RecoveryJournal journal;
        records::TestObject object;
    };
};

TEST_F(PanelSessionTest, StartUpReadsIdentityAndSettingsInOrder) {
    session.ReadInstrumentSettings();

    EXPECT_EQ(link.frames, kIdentityFrames + kSettingsFrames);
    EXPECT_EQ(view.shown, (QStringList{"lock", "busy", "firmware 4.40", "identity", "switches",
                                       "clamp on", "sensitivity 12.50", "actual 150",
                                       "demo current 150", "unlock", "ended", "idle"}));
    // The serial number comes with the first record read: the start-up sends no frame for it.
    EXPECT_EQ(view.identity, (InstrumentIdentity{440, std::nullopt}));
    EXPECT_EQ(state.SettingsWord, 0x0218);
    ASSERT_TRUE(view.switches);
    EXPECT_EQ(*view.switches, (SwitchTicks{.buzzer = true, .printAllValues = true}));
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
    EXPECT_EQ(view.shown, (QStringList{"lock", "busy", "unlock", "ended", "idle"}));
    EXPECT_EQ(state.SettingsWord, 0x0123);
    EXPECT_EQ(state.ClampSensitivityRaw, 777);
    EXPECT_FALSE(state.Loading);
}

// While the settings are read, a switch's click writes nothing; afterwards the refusal is as the
// caller had it, so that the panel's start-up, which holds it around its own reads, still holds it
// after this nested one, also when the instrument does not answer.
TEST_F(PanelSessionTest, ReadingTheSettingsLeavesLoadingAsItFoundIt) {
    struct Case {
        const char* name;
        bool answers;  // A3
        void (PanelSession::*read)();
    };
    for (const Case& c : {Case{"start-up", true, &PanelSession::ReadInstrumentSettings},
                          Case{"no instrument", false, &PanelSession::ReadInstrumentSettings},
                          Case{"before a start", true, &PanelSession::RefreshSettings}}) {
        for (const bool loading : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (loading ? ", loading" : ""));
            link.failing = c.answers ? QSet<QString>{} : QSet<QString>{"A3 0"};
            QList<bool> loadingAtFrames;
            link.onFrame = [&](const QString&) { loadingAtFrames << state.Loading; };
            state.Loading = loading;

            (session.*c.read)();

            ASSERT_FALSE(loadingAtFrames.isEmpty());
            EXPECT_FALSE(loadingAtFrames.contains(false));
            EXPECT_EQ(state.Loading, loading);
        }
    }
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
                                       "firmware 9.99", "identity", "switches", "sensitivity 2.50",
                                       "actual 150", "unlock", "ended", "idle"}));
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

// The measurement cycle against the scripted instrument and clock.
class MeasurementTest : public PanelSessionTest {
  protected:
    MeasurementTest() {
        // The worked example in slot 5 of an instrument at 115200 baud, the pointer after it.
        link.memory[31] = 6;
        link.memory[120] = static_cast<std::int32_t>(0x134A6400);
        link.memory[121] = static_cast<std::int32_t>(0x7BF18000);
        link.memory[1] = 0x0018;
        link.memory[29] = 0;  // no clamp
        link.memory[21] = 1000;
        link.memory[22] = 3000;
        link.memory[23] = 1000;
        // A test object is open: records are listed. What opening it showed is not the test's.
        object.Open(cb7, Profile());
        view.nextPoints.clear();
    }

    // When each frame was sent, as "time code parameter".
    QStringList Timed(const QString& code) const {
        QStringList found;
        for (const auto& [at, frame] : frameTimes)
            if (frame.startsWith(code)) found << QString::number(at) + ' ' + frame;
        return found;
    }

    void LogFrameTimes() {
        link.onFrame = [this](const QString& frame) {
            frameTimes.emplace_back(timers.now.count(), frame);
        };
    }

    std::vector<std::pair<long long, QString>> frameTimes;
};

TEST_F(MeasurementTest, ASingleMeasurementFetchesTheRecordAfterThePulse) {
    LogFrameTimes();
    link.memory[34] = 628;
    // Two measurements listed before: the new one is the third.
    for (const char* point : {"Mp:1 ", "Mp:2 "})
        object.Measurements().InsertAtTop(records::RowFromTexts({point}));
    session.StartPressed();

    EXPECT_EQ(Timed("A0"), QStringList{"0 A0 0"});
    // Rise, hold and fall (5 s) and one second more, polling every 500 ms meanwhile.
    const QStringList polls = Timed("TB");
    ASSERT_GE(polls.size(), 11);
    for (qsizetype i = 0; i < polls.size(); ++i)
        EXPECT_EQ(polls[i], QStringLiteral("%1 TB 0").arg(500 * (i + 1)));
    EXPECT_EQ(Timed("T0 120").constFirst(), "6000 T0 120");
    EXPECT_TRUE(view.shown.contains("resistance 1.234"));
    EXPECT_TRUE(view.shown.contains("current 200"));
    EXPECT_TRUE(view.shown.contains("clamp current -")) << "the clamp is off";
    ASSERT_EQ(Listed(object).size(), 3);
    EXPECT_EQ(Listed(object)[0].mid(0, 5),
              (QStringList{"Mp:3 ", "24.12.13", "15:15", "1.234", "mOhm"}));
    EXPECT_EQ(object.Measurements().NextMeasurementNo(), 4);
    EXPECT_TRUE(object.Changed());
    EXPECT_EQ(view.dataChanged, QList<bool>{true});
    EXPECT_LT(view.shown.indexOf("lock"), view.shown.indexOf("activity on"));
    EXPECT_EQ(view.shown.mid(view.shown.size() - 2), (QStringList{"unlock", "ended"}));
    EXPECT_FALSE(session.Busy());
    // Read with the record, not asked for once more.
    EXPECT_EQ(view.identity.serialNumber, 628);
    EXPECT_EQ(link.frames.count("T0 34"), 1);
}

TEST_F(MeasurementTest, NoProfileNoRow) {
    object.Close();
    view.dataChanged.clear();
    session.StartPressed();
    EXPECT_TRUE(view.shown.contains("resistance 1.234"));
    EXPECT_TRUE(Listed(object).isEmpty());
    EXPECT_EQ(object.Measurements().NextMeasurementNo(), 1);
    EXPECT_FALSE(object.Changed());
    EXPECT_TRUE(view.dataChanged.isEmpty());
}

// The rows listed in one opening of the panel, the program then killed: the next opening of the
// profile is offered those its file lacks.
TEST_F(MeasurementTest, ListedRowsAreOfferedBackAfterAnUncleanEnd) {
    session.StartPressed();
    session.StartPressed();
    const QList<QStringList> fetched = Listed(object);  // newest first
    ASSERT_EQ(fetched.size(), 2);

    Reopened next(*this);
    // Saved before the crash after all.
    next.object.Open(cb7, Profile({records::RowFromTexts(fetched[1])}));

    EXPECT_EQ(next.view.shown, QStringList{"recover 1?"});
    EXPECT_EQ(Listed(next.object), fetched);
    EXPECT_EQ(next.object.Measurements().NextMeasurementNo(), 3);
    EXPECT_TRUE(next.object.Changed()) << "so that Save writes them";
    EXPECT_EQ(next.view.dataChanged, QList<bool>{true});

    Reopened other(*this);
    other.object.Open(cb8, Profile());
    EXPECT_TRUE(other.view.shown.isEmpty()) << "another profile's rows are not offered";
}

TEST_F(MeasurementTest, ADeclinedOfferIsNotMadeAgain) {
    session.StartPressed();

    Reopened next(*this);
    next.view.recover = false;
    next.object.Open(cb7, Profile());
    EXPECT_EQ(next.view.shown, QStringList{"recover 1?"});
    EXPECT_TRUE(Listed(next.object).isEmpty());
    EXPECT_FALSE(next.object.Changed());
    EXPECT_TRUE(next.view.dataChanged.isEmpty());

    Reopened later(*this);
    later.object.Open(cb7, Profile());
    EXPECT_TRUE(later.view.shown.isEmpty());
}

// Rows saved just before the program died come back from the profile's file with the blanks of
// their zones ("Mp:3      "): they are the journal's rows, not ones to offer again.
TEST_F(MeasurementTest, RowsReadBackFromTheFileAreNotOfferedAgain) {
    session.StartPressed();
    session.StartPressed();
    ASSERT_EQ(Listed(object).size(), 2);
    const std::optional<QList<records::MeasurementRow>> saved = records::RowsFromMeasurementFile(
        records::FileLines(records::MeasurementFileBytes(object.Measurements().Rows()).bytes));
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->at(0).point, "Mp:2      ");

    Reopened next(*this);
    next.object.Open(cb7, Profile(*saved));
    EXPECT_TRUE(next.view.shown.isEmpty()) << next.view.shown.join(", ").toStdString();
}

// A row renamed after it was listed, the program then killed: it comes back as last shown.
TEST_F(MeasurementTest, ARenamedRowIsOfferedBackRenamed) {
    session.StartPressed();
    session.StartPressed();
    // The same rows opened again without changes: the rename alone marks the lists changed.
    const QList<records::MeasurementRow> listed = object.Measurements().Rows();
    object.Close();
    object.Open(cb7, Profile(listed));
    view.shown.clear();
    view.dataChanged.clear();
    object.RenameMeasurement(1, "L1", "Pol 1");
    object.RenameMeasurement(1, "L3", "Pol 3");
    EXPECT_TRUE(view.shown.isEmpty()) << view.shown.join(", ").toStdString();
    EXPECT_TRUE(object.Changed());
    EXPECT_EQ(view.dataChanged, (QList<bool>{true, true}));
    const QList<QStringList> shown = Listed(object);  // newest first
    ASSERT_EQ(shown[1].constFirst(), "L3");
    ASSERT_EQ(shown[1].constLast(), "Pol 3");

    Reopened next(*this);
    next.object.Open(cb7, Profile());
    EXPECT_EQ(next.view.shown, QStringList{"recover 2?"});
    EXPECT_EQ(Listed(next.object), shown);
}

TEST_F(MeasurementTest, ARenameTheJournalCannotKeepIsMadeAndTold) {
    ASSERT_TRUE(QDir().mkpath(journal.Path())) << "a folder where the file should be";
    session.StartPressed();
    view.shown.clear();
    object.RenameMeasurement(0, "L1", "");
    EXPECT_EQ(Listed(object).constFirst().constFirst(), "L1");
    EXPECT_EQ(view.shown.count("journal not kept"), 1);
    EXPECT_TRUE(object.Changed());
}

TEST_F(MeasurementTest, ARowTheJournalCannotKeepIsListedAndTold) {
    ASSERT_TRUE(QDir().mkpath(journal.Path())) << "a folder where the file should be";
    session.StartPressed();
    EXPECT_EQ(Listed(object).size(), 1);
    EXPECT_EQ(view.shown.count("journal not kept"), 1);
}

TEST_F(MeasurementTest, AContinuousRunFetchesEachNewRecordUntilStopped) {
    link.memory[1] = 0x0019;  // continuous mode
    LogFrameTimes();
    timers.At(std::chrono::milliseconds(3500), [this] { link.memory[31] = 7; });     // slot 6 filed
    timers.At(std::chrono::milliseconds(7200), [this] { session.StartPressed(); });  // stop

    session.StartPressed();

    EXPECT_EQ(Timed("A0"), (QStringList{"0 A0 0", "7200 A0 0"}));
    // The pointer is read every second tick; the change is seen at 4 s and fetched then.
    EXPECT_EQ(Timed("T0 122").size(), 1);
    EXPECT_EQ(Timed("T0 122").constFirst().section(' ', 0, 0), "4000");
    EXPECT_EQ(Listed(object).size(), 1);
    EXPECT_TRUE(view.shown.contains("start on"));
    EXPECT_TRUE(view.shown.contains("start off")) << "nothing to press during the tail";
    EXPECT_EQ(timers.now.count(), 11200) << "4 s after the stop";
    EXPECT_FALSE(state.ContinuousRunning);
    EXPECT_FALSE(state.StopRequested);
    EXPECT_EQ(view.shown.mid(view.shown.size() - 2), (QStringList{"unlock", "ended"}));
}

// The points of the listed rows, newest first.
QStringList ListedPoints(const records::TestObject& object) {
    QStringList points;
    for (const QStringList& row : Listed(object)) points << row[0];
    return points;
}

const QStringList kPoles = {"L1", "L2", "L3"};

TEST_F(MeasurementTest, WithAPlanEachListedRowTakesItsNextPointInTurn) {
    ASSERT_TRUE(object.StorePlan(kPoles));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(session.FetchRecord());
    EXPECT_EQ(ListedPoints(object), (QStringList{"L3", "L2", "L1", "L3", "L2", "L1"}));
    EXPECT_EQ(view.nextPoints, (QStringList{"L1", "L2", "L3", "L1", "L2", "L3", "L1"}));
    EXPECT_EQ(object.Measurements().NextMeasurementNo(), 7) << "the numbering goes on";
    EXPECT_EQ(Listed(object)[0].mid(1, 4), (QStringList{"24.12.13", "15:15", "1.234", "mOhm"}));
}

TEST_F(MeasurementTest, TheStepsBeforeMeasuringChooseThePoint) {
    ASSERT_TRUE(object.StorePlan(kPoles));
    object.StepPlan(-1);
    session.FetchRecord();
    object.StepPlan(1);
    object.StepPlan(1);
    session.FetchRecord();
    EXPECT_EQ(ListedPoints(object), (QStringList{"L3", "L3"})) << "L3, round to L1, on to L3";
    EXPECT_EQ(object.Plan(), (records::PlanPosition{{"L1", "L2", "L3"}, 0}));
}

// What lists no row does not move the plan: a measurement without a profile, one that cannot be
// read, an edit of the list. Without a test object there is no plan either.
TEST_F(MeasurementTest, OnlyAMeasurementListedMovesThePlan) {
    const records::PlanPosition atL2{kPoles, 1};
    object.Close();
    session.FetchRecord();
    object.Open(cb7, Profile());
    ASSERT_TRUE(object.StorePlan(kPoles));
    object.StepPlan(1);
    link.failingReads = {121};
    session.FetchRecord();
    link.failingReads.clear();
    EXPECT_TRUE(Listed(object).isEmpty());
    EXPECT_EQ(object.Plan(), atL2);

    session.FetchRecord();
    object.RenameMeasurement(0, QStringLiteral("L1"), QString());
    session.FetchRecord();
    object.DeleteMeasurement(0);
    EXPECT_EQ(ListedPoints(object), QStringList{"L1"}) << "L2 renamed, L3 deleted";
    session.FetchRecord();
    EXPECT_EQ(ListedPoints(object), (QStringList{"L1", "L1"}));
}

TEST_F(MeasurementTest, AContinuousRunNamesEveryRecordItFetches) {
    link.memory[1] = 0x0019;  // continuous mode
    ASSERT_TRUE(object.StorePlan(kPoles));
    object.StepPlan(2);
    timers.At(std::chrono::milliseconds(3500), [this] { link.memory[31] = 7; });
    timers.At(std::chrono::milliseconds(5500), [this] { link.memory[31] = 8; });
    timers.At(std::chrono::milliseconds(7200), [this] { session.StartPressed(); });  // stop
    session.StartPressed();
    EXPECT_EQ(ListedPoints(object), (QStringList{"L1", "L3"}));
}

TEST_F(MeasurementTest, WithoutAPlanRowsKeepTheirNumberedNames) {
    ASSERT_TRUE(object.StorePlan({}));
    session.FetchRecord();
    object.StepPlan(1);
    session.FetchRecord();
    EXPECT_EQ(ListedPoints(object), (QStringList{"Mp:2 ", "Mp:1 "}));
    EXPECT_EQ(view.nextPoints, (QStringList{"", ""}));
}

TEST_F(MeasurementTest, StartDuringASingleMeasurementSendsNothing) {
    timers.At(std::chrono::milliseconds(2000), [this] {
        const qsizetype before = link.frames.size();
        session.StartPressed();
        EXPECT_EQ(link.frames.size(), before);
    });
    session.StartPressed();
    EXPECT_EQ(link.frames.count("A0 0"), 1);
    EXPECT_EQ(Listed(object).size(), 1);
}

// Start/Stop's measurement begins before the settings are read again for it: by the first frame
// of that read the controls are locked and the pointer is busy.
TEST_F(MeasurementTest, StartBeginsItsOperationBeforeItsFirstFrame) {
    std::optional<QStringList> shownAtFirstFrame;
    link.onFrame = [&](const QString&) {
        if (!shownAtFirstFrame) shownAtFirstFrame = view.shown;
    };
    session.StartPressed();
    EXPECT_EQ(link.frames.constFirst(), "T0 1");
    ASSERT_TRUE(shownAtFirstFrame);
    EXPECT_EQ(*shownAtFirstFrame, (QStringList{"lock", "busy"}));
}

// What the operator does while the settings are read again before a start: each is refused as
// during the measurement itself, and the measurement runs once, as started.
TEST_F(MeasurementTest, PressesDuringTheRereadAreRefused) {
    struct Case {
        const char* what;
        std::function<void(PanelSession&, PanelState&)> press;
        const char* neverSent;
    };
    const Case cases[] = {
        {"Start again (a double-click)", [](PanelSession& s, PanelState&) { s.StartPressed(); },
         nullptr},
        {"a preset", [](PanelSession& s, PanelState&) { s.PresetPressed(0, true); }, "A1"},
        {"a switch",
         [](PanelSession& s, PanelState&) {
             s.SwitchClicked(settings_bit::kTwelveHourClock, true);
         },
         "T1"},
        {"the instrument's printout", [](PanelSession& s, PanelState&) { s.PrintPressed(); }, "A2"},
        {"the readout", [](PanelSession& s, PanelState&) { s.ReadMemory(); }, "T0 110"},
        {"the countdown running out",
         [](PanelSession& s, PanelState& st) {
             st.AutoRestart = true;
             st.Countdown = 1;
             s.OnTick(PanelTimer::AutoStart);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link.frames.clear();
        view.shown.clear();
        view.switches.reset();
        state.AutoRestart = false;
        bool pressed = false;
        link.onFrame = [&](const QString&) {
            if (pressed) return;
            pressed = true;
            c.press(session, state);
        };

        session.StartPressed();

        ASSERT_TRUE(pressed);
        EXPECT_EQ(link.frames.count("A0 0"), 1);
        if (c.neverSent) {
            EXPECT_TRUE(link.frames.filter(c.neverSent).isEmpty()) << c.neverSent;
        }
        EXPECT_EQ(view.shown.count("not read"), 0);
        EXPECT_FALSE(view.shown.contains(QStringLiteral("actual %1").arg(state.PresetCurrent[0])))
            << "Txt_Actual shows the current the instrument has";
        if (view.switches) {
            EXPECT_FALSE(view.switches->twelveHourClock) << "the switch is put back";
        }
        EXPECT_FALSE(session.Busy());
    }
    EXPECT_EQ(state.Countdown, 0) << "the countdown held while the measurement ran";
}

// A double-click on Start/Stop in continuous mode, then Stop: the run ends at the Stop.
TEST_F(MeasurementTest, ADoubleClickThenStopEndsAContinuousRun) {
    link.memory[1] = 0x0019;
    LogFrameTimes();
    bool pressed = false;
    link.onFrame = [&](const QString& frame) {
        frameTimes.emplace_back(timers.now.count(), frame);
        if (pressed) return;
        pressed = true;
        session.StartPressed();
    };
    timers.At(3000ms, [this] { session.StartPressed(); });

    session.StartPressed();

    EXPECT_EQ(Timed("A0"), (QStringList{"0 A0 0", "3000 A0 0"}));
    EXPECT_EQ(timers.now.count(), 7000) << "4 s after the stop";
    EXPECT_FALSE(state.ContinuousRunning);
    EXPECT_FALSE(session.Busy());
}

// Start/Stop pressed while the start's "A0" of a continuous run still waits for its answer (up to
// 25 s on a silent line): the press is the stop. No record is fetched, though one is filed
// meanwhile, and once the start has ended, answered or not, the stop and its tail follow.
class StopWhileTheStartWaitsTest : public MeasurementTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(StopWhileTheStartWaitsTest, StopsTheRunOnceTheStartHasEnded) {
    const bool answered = GetParam();
    link.memory[1] = 0x0019;
    if (!answered) link.failing = {"A0 0"};
    LogFrameTimes();
    bool startSent = false;
    link.onFrame = [&](const QString& frame) {
        frameTimes.emplace_back(timers.now.count(), frame);
        if (frame != "A0 0" || startSent) return;
        startSent = true;
        // The start ends at 3 s; the panel goes on serving its events meanwhile.
        timers.At(1000ms, [this] {
            link.memory[31] = 7;
            session.StartPressed();
        });
        timers.At(3000ms, [] {});
        timers.WaitUntil([this] { return timers.now >= 3000ms; });
    };
    // An operator whose first press did nothing would press again.
    timers.At(20000ms, [this] { session.StartPressed(); });

    session.StartPressed();

    EXPECT_EQ(Timed("A0"), (QStringList{"0 A0 0", "3000 A0 0"}));
    EXPECT_EQ(timers.now.count(), 7000) << "4 s after the stop";
    EXPECT_TRUE(Listed(object).isEmpty());
    EXPECT_FALSE(view.shown.contains("not read"));
    const qsizetype stop = link.frames.lastIndexOf("A0 0");
    for (const QString& frame : link.frames.mid(stop + 1)) EXPECT_EQ(frame, "TB 0");
    EXPECT_LT(view.shown.indexOf("start on"), view.shown.indexOf("start off"));
    EXPECT_FALSE(state.ContinuousRunning);
    EXPECT_FALSE(state.StopRequested);
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(view.shown.mid(view.shown.size() - 2), (QStringList{"unlock", "ended"}));
}

INSTANTIATE_TEST_SUITE_P(AnsweredOrTimedOut, StopWhileTheStartWaitsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Answered" : "TimedOut";
                         });

// A close asked for while the settings are read again ends the operation without "A0".
TEST_F(MeasurementTest, ACloseDuringTheRereadStartsNothing) {
    bool closed = false;
    link.onFrame = [&](const QString&) {
        if (closed) return;
        closed = true;
        session.RequestClose();
    };
    session.StartPressed();
    EXPECT_FALSE(link.frames.contains("A0 0"));
    EXPECT_TRUE(Listed(object).isEmpty());
    EXPECT_EQ(view.shown.mid(view.shown.size() - 2), (QStringList{"unlock", "ended"}));
    EXPECT_FALSE(session.Busy());

    // The next start is not affected by the close that was not carried out.
    link.onFrame = nullptr;
    session.StartPressed();
    EXPECT_TRUE(link.frames.contains("A0 0"));
}

// The countdown's measurement locks as one started by Start, in continuous mode with Start/Stop
// as its stop.
TEST_F(MeasurementTest, TheCountdownsMeasurementLocksLikeStart) {
    link.memory[1] = 0x0019;
    session.RefreshSettings();
    state.AutoRestart = true;
    state.Countdown = 1;
    view.shown.clear();
    timers.At(2500ms, [this] { session.StartPressed(); });

    session.OnTick(PanelTimer::AutoStart);

    ASSERT_GE(view.shown.size(), 3);
    EXPECT_EQ(view.shown.mid(0, 3), (QStringList{"lock", "start on", "activity on"}));
    EXPECT_EQ(view.shown.mid(view.shown.size() - 2), (QStringList{"unlock", "ended"}));
    EXPECT_EQ(link.frames.count("A0 0"), 2) << "started and stopped";
}

// The line to the instrument lost during an operation: the link has said so once, the operation
// says its own message once and ends at once, sending nothing more.
TEST_F(MeasurementTest, ALostLineEndsTheOperationAtOnce) {
    struct Case {
        const char* what;
        int settingsWord;
        std::function<void(PanelSession&)> operation;
        const char* pulledAt;  // the frame that finds the line gone
        QStringList told;
    };
    const Case cases[] = {
        {"a single measurement",
         0x0018,
         [](PanelSession& s) { s.StartPressed(); },
         "TB 0",
         {"not read"}},
        {"a continuous run",
         0x0019,
         [](PanelSession& s) { s.StartPressed(); },
         "TB 0",
         {"connection lost"}},
        {"the readout",
         0x0018,
         [](PanelSession& s) { s.ReadMemory(); },
         "T0 ",
         {"slot 99 not read"}},
        {"a preset with its measurement",
         0x0018,
         [](PanelSession& s) { s.PresetPressed(0, true); },
         "A1 ",
         {"not read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link.memory[1] = c.settingsWord;
        state.SettingsWord = c.settingsWord;
        link.lineLost = false;
        link.frames.clear();
        view.shown.clear();
        const auto started = timers.now;
        qsizetype pulled = -1;
        link.onFrame = [&](const QString& frame) {
            if (pulled >= 0 || !frame.startsWith(c.pulledAt)) return;
            link.lineLost = true;
            pulled = link.frames.size();
        };

        c.operation(session);

        ASSERT_GE(pulled, 0);
        EXPECT_EQ(link.frames.size(), pulled) << "nothing sent after the loss";
        QStringList told;
        for (const QString& line : view.shown)
            if (line == "connection lost" || line.endsWith("not read")) told << line;
        EXPECT_EQ(told, c.told);
        // The pulse would take 6 s, the tail of a continuous run 4 s.
        EXPECT_LE(timers.now - started, 1000ms) << "ended at once";
        EXPECT_FALSE(state.ContinuousRunning);
        EXPECT_FALSE(session.Busy());
        EXPECT_EQ(view.shown.constLast(), "ended");
    }

    // The next operation tries the line again.
    link.lineLost = false;
    link.onFrame = nullptr;
    link.frames.clear();
    session.StartPressed();
    EXPECT_TRUE(link.frames.contains("A0 0"));
}

// What the status bar says of the line: lost from the transaction that finds it lost, through
// later operations that find it still gone, until a transaction succeeds again. A silent
// instrument on a line that is there is not a lost line.
TEST_F(MeasurementTest, TheLineIsShownLostUntilATransactionSucceedsAgain) {
    const auto lineStates = [this] {
        return view.shown.filter(QRegularExpression("^line (lost|answers)$"));
    };
    link.failing = {"TB 0"};
    session.StartPressed();
    EXPECT_TRUE(lineStates().isEmpty()) << "unanswered polls";
    link.failing.clear();

    link.onFrame = [this](const QString& frame) {
        if (frame == "TB 0") link.lineLost = true;
    };
    view.shown.clear();
    session.StartPressed();
    EXPECT_EQ(lineStates(), QStringList{"line lost"});
    EXPECT_LT(view.shown.indexOf("line lost"), view.shown.indexOf("not read"))
        << "before the operator is told";

    link.onFrame = nullptr;
    session.ReadMemory();
    EXPECT_EQ(lineStates(), QStringList{"line lost"}) << "still gone: nothing new to show";

    link.lineLost = false;
    view.shown.clear();
    session.StartPressed();
    EXPECT_EQ(lineStates(), QStringList{"line answers"});
    EXPECT_LT(view.shown.indexOf("line answers"), view.shown.indexOf("activity on"))
        << "at the first frame answered";
}

TEST_F(MeasurementTest, TheCountdownRestartsAndHoldsWhileAMeasurementRuns) {
    link.memory[22] = 2500;  // a measurement of 5.5 s
    state.CycleTime = 3;     // shorter than that
    state.Countdown = 3;
    session.ChooseAutoRestart(true);
    LogFrameTimes();
    // "Single measurement" chosen during the second automatic measurement.
    timers.At(std::chrono::milliseconds(17000), [this] { session.ChooseAutoRestart(false); });

    session.StartPressed();
    timers.WaitUntil([this] { return !timers.IsActive(PanelTimer::AutoStart); });

    // By hand at 0, ending at 5.5 s; the countdown runs 2, 1, 0 and starts at 8.5 s. It runs on
    // during that measurement, holds at 0 from 11.5 s and starts again at the first tick after
    // the measurement ended at 14 s; the choice at 17 s stops it at its next tick.
    EXPECT_EQ(Timed("A0"), (QStringList{"0 A0 0", "8500 A0 0", "14500 A0 0"}));
    EXPECT_FALSE(session.Busy());
    EXPECT_TRUE(view.countdown.contains(0));
}

// The cycle time's check locks the controls for itself only outside an operation: inside one,
// an unlock of its own would free the controls under the running measurement.
TEST_F(MeasurementTest, TheCycleTimeLocksTheControlsOnlyOutsideAnOperation) {
    state.Countdown = 7;
    view.shown.clear();
    EXPECT_EQ(session.ValidateCycleTime("12.5"), "13");
    EXPECT_DOUBLE_EQ(state.CycleTime, 12.5);
    EXPECT_EQ(state.Countdown, 12);
    EXPECT_EQ(view.shown, (QStringList{"lock", "busy", "idle", "unlock"}));

    QString text;
    QStringList shownByTheCheck;
    timers.At(2000ms, [&] {
        const qsizetype before = view.shown.size();
        text = session.ValidateCycleTime("abc");
        shownByTheCheck = view.shown.mid(before);
    });
    session.StartPressed();
    EXPECT_EQ(text, "60");
    EXPECT_DOUBLE_EQ(state.CycleTime, 60);
    EXPECT_EQ(state.Countdown, 12) << "a text that is no number leaves the countdown";
    EXPECT_EQ(shownByTheCheck, (QStringList{"busy", "idle"}));
}

TEST_F(MeasurementTest, AFailedReadOfTheRecordListsNothing) {
    link.failingReads = {121};
    session.StartPressed();
    EXPECT_TRUE(view.shown.contains("resistance ----"));
    EXPECT_EQ(view.shown.count("not read"), 1);
    EXPECT_TRUE(Listed(object).isEmpty());
    EXPECT_EQ(object.Measurements().NextMeasurementNo(), 1);
    EXPECT_FALSE(view.shown.contains("current 200"));
}

TEST_F(MeasurementTest, AnUnreadSettingsWordGivesTheTwentyFourHourDayFirstTexts) {
    link.memory[1] = 0x0006;  // 12 hours, month first: never read
    link.failingReads = {1};
    session.StartPressed();
    ASSERT_EQ(Listed(object).size(), 1);
    EXPECT_EQ(object.Measurements().Row(0).date, "24.12.13");
    EXPECT_EQ(object.Measurements().Row(0).time, "15:15");
    EXPECT_FALSE(state.SettingsWordKnown);
}

TEST_F(MeasurementTest, TheClampCurrentFromItsVoltageAndSensitivity) {
    link.memory[29] = 1;
    link.memory[30] = 1000;  // 10 mV/A
    link.answers["B5 0"] = 0;
    link.answers["B4 0"] = 2500;  // 25 mV
    session.StartPressed();
    EXPECT_TRUE(view.shown.contains("clamp current 2.5"));
    EXPECT_EQ(object.Measurements().Row(0).clampCurrent, "2.5");

    link.memory[30] = 0;  // no sensitivity: no quotient
    session.StartPressed();
    EXPECT_EQ(object.Measurements().Row(0).clampCurrent, "-");
}

// Demo mode: the simulated record is filed and played on the lamps, then read back.
TEST_F(MeasurementTest, DemoModeFilesPlaysAndFetchesTheSimulatedRecord) {
    link.demoMode = true;
    link.variant9600 = true;  // as demo mode always is
    struct Case {
        double resistance;
        const char* pointer;
        int slot;
        const char* value;
        const char* unit;
        int range;
        const char* shown;
    };
    const Case cases[] = {
        {300, "7", 7, "300", "mOhm", 0x04, "300.0"},
        {0.25, "7", 7, "250", "uOhm", 0x02, "250.0"},
        {1.0, "99", 99, "1", "mOhm", 0x04, "1.000"},
        {1.0, "100", 100, "1", "mOhm", 0x04, "1.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resistance);
        settings.store.Write("EEPROM", "31", c.pointer);
        // Single mode, and the pulse times the panel's demo start-up stores.
        for (const auto& [key, value] : {std::pair{"1", "0"}, std::pair{"21", "1000"},
                                         std::pair{"22", "3000"}, std::pair{"23", "1000"}})
            settings.store.Write("EEPROM", key, value);
        state.DemoResistance = c.resistance;
        state.DemoCurrent = 200;
        view.lampHistory.clear();
        view.shown.clear();

        session.StartPressed();

        const int key = 9000 + 8 * c.slot;
        EXPECT_EQ(settings.store.Read("EEPROM", QString::number(key)), c.value);
        EXPECT_EQ(settings.store.Read("EEPROM", QString::number(key + 1)), c.unit);
        EXPECT_EQ(settings.store.Read("EEPROM", QString::number(key + 2)), "200");
        EXPECT_FALSE(settings.store.Read("EEPROM", QString::number(key + 7)).isEmpty());
        EXPECT_EQ(settings.store.Read("EEPROM", "31"), QString::number(c.slot + 1));
        // The pulse on the lamps: rising, holding, falling, then the range alone.
        std::vector<StatusLamps> distinct;
        for (const StatusLamps& lamps : view.lampHistory)
            if (distinct.empty() || !(distinct.back() == lamps)) distinct.push_back(lamps);
        EXPECT_EQ(distinct, (std::vector<StatusLamps>{
                                LampsForStatus(0x10 | c.range), LampsForStatus(0x20 | c.range),
                                LampsForStatus(0x80 | c.range), LampsForStatus(c.range)}));
        if (c.slot < 100) {
            // Slot 100 lies beyond the ring: the newest record is read from slot 99 there.
            EXPECT_TRUE(view.shown.contains(QStringLiteral("resistance ") + c.shown));
        }
    }
}

TEST_F(MeasurementTest, DemoInputsAreLimitedAndShown) {
    session.TakeDemoCurrent("700");
    EXPECT_EQ(state.DemoCurrent, 600);
    EXPECT_TRUE(view.shown.contains("demo current 600"));
    EXPECT_TRUE(view.shown.contains("actual 600"));
    session.TakeDemoCurrent("abc");
    EXPECT_EQ(state.DemoCurrent, 302);
    session.TakeDemoResistance("2000");
    EXPECT_TRUE(view.shown.contains("demo resistance 999.9000"));
    session.TakeDemoResistance("xyz");
    EXPECT_DOUBLE_EQ(state.DemoResistance, 499.95);
}

TEST(PresetRules, BoundsByModeAndCurrentClass) {
    EXPECT_EQ(PresetLimit(false, 0x0000), 200);
    EXPECT_EQ(PresetLimit(false, 0x0010), 600);
    EXPECT_EQ(PresetLimit(false, 0x0020), 200);
    EXPECT_EQ(PresetLimit(false, 0x0030), 600);
    EXPECT_EQ(PresetLimit(true, 0x0000), 600);
    EXPECT_EQ(PresetLimit(false, std::nullopt), 200) << "an unknown word allows 200 A";

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* text;
        int limit;
        std::optional<int> preset;
    };
    for (const Case& c :
         {Case{"350", 200, 200}, Case{"350", 600, 350}, Case{"999", 600, 600}, Case{"1", 600, 2},
          Case{"12.9", 600, 12}, Case{"-5", 600, 2}, Case{"9e9", 200, 200}, Case{"-9e9", 200, 2},
          Case{"abc", 600, std::nullopt}, Case{"", 600, std::nullopt}}) {
        EXPECT_EQ(ValidatedPreset(c.text, c.limit, english), c.preset) << c.text;
    }
}

TEST(ClampSensitivityRules, LimitedToOneHundredthUpToTwenty) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* text;
        std::optional<int> raw;
    };
    for (const Case& c : {Case{"25", 2000}, Case{"0", 1}, Case{"2.5", 250}, Case{"10", 1000},
                          Case{"0.125", 12}, Case{"abc", std::nullopt}}) {
        EXPECT_EQ(ValidatedClampSensitivity(c.text, english), c.raw) << c.text;
    }
}

TEST(SettingsWordEdits, OneBitOrTheDateOrderAndEveryOtherBitAsHeld) {
    EXPECT_EQ(WithBit(0x0011, settings_bit::kBuzzer, true), 0x0019);
    EXPECT_EQ(WithBit(0x0019, settings_bit::kContinuousMode, false), 0x0018);
    EXPECT_EQ(WithDateOrder(0x4000, DateOrder::MonthDayYear), 0x2000);
    EXPECT_EQ(WithDateOrder(0x2000, DateOrder::DayMonthYear), 0x0000);
    EXPECT_EQ(WithDateOrder(0x6013, DateOrder::YearMonthDay), 0x4013);
}

// The settings against the scripted instrument.
class SettingsTest : public PanelSessionTest {
  protected:
    SettingsTest() {
        link.memory[1] = 0x0011;  // continuous mode, current class 1
        session.RefreshSettings();
        link.frames.clear();
        view.shown.clear();
    }
};

TEST_F(SettingsTest, APresetButtonSetsTheCurrentAndMayStart) {
    link.memory[1] = 0x0010;
    session.RefreshSettings();
    state.PresetCurrent[2] = 500;  // restored, never confirmed: sent as it stands
    link.frames.clear();

    session.PresetPressed(2, false);
    EXPECT_EQ(link.frames, (QStringList{QStringLiteral("T8 %1").arg(link::WriteEnableCode), "T0 18",
                                        "T1 500", "A1 500"}));
    EXPECT_TRUE(view.shown.contains("actual 500"));

    link.frames.clear();
    session.PresetPressed(2, true);
    EXPECT_EQ(link.frames.mid(0, 4),
              (QStringList{QStringLiteral("T8 %1").arg(link::WriteEnableCode), "T0 18", "T1 500",
                           "A1 500"}));
    EXPECT_EQ(link.frames.count("A0 0"), 1) << "the immediate start";
    EXPECT_FALSE(session.Busy());
}

TEST_F(SettingsTest, ConfirmingAPresetBoxSendsNothing) {
    session.ValidatePreset(0, "350");
    EXPECT_EQ(state.PresetCurrent[0], 350);
    session.ValidatePreset(0, "abc");
    EXPECT_EQ(state.PresetCurrent[0], 350);
    EXPECT_EQ(view.shown, (QStringList{"preset 0 350", "preset 0 350"}));
    EXPECT_TRUE(link.frames.isEmpty());
}

TEST_F(SettingsTest, TheClampSensitivityIsWrittenAtOnce) {
    session.SetClampSensitivity("25");
    EXPECT_EQ(link.frames, (QStringList{QStringLiteral("T8 %1").arg(link::WriteEnableCode), "T0 30",
                                        "T1 2000", "T7 0"}));
    EXPECT_TRUE(view.shown.contains("sensitivity 20.00"));
    EXPECT_EQ(state.ClampSensitivityRaw, 2000);
}

TEST_F(SettingsTest, AClampTextThatIsNoNumberShowsTheSensitivityInEffect) {
    session.SetClampSensitivity("2.5");
    ASSERT_EQ(state.ClampSensitivityRaw, 250);
    link.frames.clear();

    session.SetClampSensitivity("abc");
    EXPECT_TRUE(link.frames.isEmpty());
    EXPECT_EQ(view.shown.last(), "sensitivity 2.50");
    EXPECT_EQ(state.ClampSensitivityRaw, 250);
}

TEST_F(SettingsTest, SwitchesWriteTheWholeWord) {
    session.SwitchClicked(settings_bit::kBuzzer, true);
    EXPECT_EQ(link.frames, (QStringList{QStringLiteral("T8 %1").arg(link::WriteEnableCode), "T0 1",
                                        QStringLiteral("T1 %1").arg(0x0019), "T7 0"}));
    EXPECT_EQ(link.memory[1], 0x0019);

    link.memory[1] = 0x4000;
    session.RefreshSettings();
    session.DateOrderChosen(DateOrder::MonthDayYear);
    EXPECT_EQ(link.memory[1], 0x2000);
    session.DateOrderChosen(DateOrder::DayMonthYear);
    EXPECT_EQ(link.memory[1], 0x0000);

    session.ClampSwitchClicked(true);
    EXPECT_EQ(link.memory[29], 1);
    EXPECT_TRUE(state.ClampOn);
}

TEST_F(SettingsTest, NothingIsWrittenWhileLoadingOrWithAnUnknownWord) {
    state.Loading = true;
    session.SwitchClicked(settings_bit::kBuzzer, true);
    session.DateOrderChosen(DateOrder::YearMonthDay);
    EXPECT_TRUE(link.frames.isEmpty());

    state.Loading = false;
    state.SettingsWordKnown = false;
    session.SwitchClicked(settings_bit::kBuzzer, true);
    session.DateOrderChosen(DateOrder::YearMonthDay);
    EXPECT_TRUE(link.frames.isEmpty());
    EXPECT_TRUE(view.shown.contains("switches")) << "the switch shows its state again";
    EXPECT_EQ(state.SettingsWord, 0x0011);
}

// A switch clicked while a measurement runs (as the countdown starts one) is put back and sends
// nothing; a preset and the printout are refused.
TEST_F(SettingsTest, DuringAMeasurementASwitchIsPutBack) {
    link.memory[1] = 0x0010;
    session.RefreshSettings();
    timers.At(std::chrono::milliseconds(1000), [this] {
        const qsizetype before = link.frames.size();
        view.switches.reset();
        session.SwitchClicked(settings_bit::kBuzzer, true);
        session.PresetPressed(0, true);
        session.PrintPressed();
        EXPECT_EQ(link.frames.size(), before);
        ASSERT_TRUE(view.switches);
        EXPECT_FALSE(view.switches->buzzer);
    });
    session.RunMeasurement();
    EXPECT_EQ(link.frames.count("A0 0"), 1);
}

TEST_F(SettingsTest, DemoModeWritesOnlyTheMirror) {
    link.demoMode = true;
    session.RefreshSettings();  // the word from the mirror: none yet
    session.SwitchClicked(settings_bit::kTwelveHourClock, true);
    EXPECT_EQ(settings.store.Read("EEPROM", "1"), "2");
    EXPECT_FALSE(link.frames.filter("T0").size()) << "demo mode sends no parameter frames";
    session.PresetPressed(1, false);
    EXPECT_EQ(settings.store.Read("EEPROM", "18"), QString::number(state.PresetCurrent[1]));
    EXPECT_EQ(state.DemoCurrent, state.PresetCurrent[1]);
}

// The instrument's memory: the readout into the list and the erase, at 115200 baud.
class MemoryTest : public PanelSessionTest {
  protected:
    // The worked example's record (1.234 mOhm at 200 A) in a slot.
    void FillSlot(int slot) {
        link.memory[110 + 2 * slot] = static_cast<std::int32_t>(0x134A6400);
        link.memory[111 + 2 * slot] = static_cast<std::int32_t>(0x7BF18000);
    }

    QStringList Resistances() const { return view.shown.filter("resistance "); }
};

TEST_F(MemoryTest, TheReadoutListsTheStoredRecordsAtTheTopInSlotOrder) {
    FillSlot(0);
    FillSlot(1);
    FillSlot(2);
    link.memory[34] = 123;
    object.Measurements().InsertAtTop(records::RowFromTexts({"Mp:4 "}));  // listed before

    session.ReadMemory();

    const QList<QStringList> rows = Listed(object);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"Mpi:0 ", "24.12.13", "15:15", "1.234", "mOhm", "", "200", "",
                                    "", "", "", "", "", "", "", "", "", "x690123", ""}));
    EXPECT_EQ(rows[1][0], "Mpi:1 ");
    EXPECT_EQ(rows[2][0], "Mpi:2 ");
    EXPECT_EQ(rows[3][0], "Mp:4 ");
    EXPECT_EQ(object.Measurements().NextMeasurementNo(), 5) << "one row before, three read";
    EXPECT_TRUE(object.Changed());
    EXPECT_EQ(view.dataChanged, QList<bool>{true});
    const QStringList resistances = Resistances();
    ASSERT_EQ(resistances.size(), 100);
    EXPECT_EQ(resistances.first(), "resistance 99:--");
    EXPECT_EQ(resistances[96], "resistance 3:--");
    EXPECT_EQ(resistances.last(), "resistance 1.234");
    EXPECT_EQ(view.shown.mid(0, 2), (QStringList{"lock", "busy"}));
    EXPECT_EQ(view.shown.mid(view.shown.size() - 3), (QStringList{"idle", "unlock", "ended"}));
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(view.identity.serialNumber, 123);
    EXPECT_EQ(view.shown.count("identity"), 1) << "told once, not for every slot";
}

// The instrument says nothing about points: read-out rows keep their slots' names, and the plan
// stays where it stood.
TEST_F(MemoryTest, TheReadoutKeepsItsNamesAndLeavesThePlan) {
    FillSlot(0);
    FillSlot(1);
    const records::PlanPosition atL2{{"L1", "L2", "L3"}, 1};
    object.Open(cb7, Profile());
    ASSERT_TRUE(object.StorePlan(atL2.points));
    object.StepPlan(1);
    session.ReadMemory();
    const QList<QStringList> rows = Listed(object);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0], "Mpi:0 ");
    EXPECT_EQ(rows[1][0], "Mpi:1 ");
    EXPECT_EQ(object.Plan(), atL2);
}

TEST_F(MemoryTest, AnEmptyMemoryListsNothingAndStillCountsAsAChange) {
    session.ReadMemory();
    EXPECT_TRUE(Listed(object).isEmpty());
    EXPECT_EQ(Resistances().last(), "resistance ----");
    EXPECT_TRUE(object.Changed());
    EXPECT_EQ(view.dataChanged, QList<bool>{true});
    EXPECT_EQ(object.Measurements().NextMeasurementNo(), 1);
}

TEST_F(MemoryTest, RowsReadOutWithoutAProfileAreOfferedToTheNextEmptyPanel) {
    FillSlot(0);
    FillSlot(1);
    session.ReadMemory();
    ASSERT_EQ(Listed(object).size(), 2);

    Reopened profile(*this);
    profile.object.Open(cb7, Profile());
    EXPECT_TRUE(Listed(profile.object).isEmpty()) << "they belong to no profile";

    Reopened empty(*this);
    empty.object.OfferUnsavedRows();
    EXPECT_EQ(Listed(empty.object), Listed(object));
    EXPECT_EQ(empty.object.Measurements().NextMeasurementNo(), 3);
}

TEST_F(MemoryTest, TheReadoutStopsAtASlotThatCannotBeReadKeepingTheRowsBefore) {
    FillSlot(50);
    FillSlot(10);
    link.failingReads = {110 + 2 * 40};

    session.ReadMemory();

    ASSERT_EQ(Listed(object).size(), 1);
    EXPECT_EQ(object.Measurements().Row(0).point, "Mpi:50 ");
    EXPECT_TRUE(view.shown.contains("slot 40 not read"));
    EXPECT_FALSE(link.frames.contains(QStringLiteral("T0 %1").arg(110 + 2 * 39)));
    EXPECT_EQ(view.shown.last(), "ended");
    EXPECT_FALSE(session.Busy());
}

TEST_F(MemoryTest, AnEraseThatFailsIsToldAndEnds) {
    const auto goOn = [](int) { return true; };
    std::optional<records::EraseResult> erased = session.EraseMemory(goOn);
    ASSERT_TRUE(erased);
    EXPECT_EQ(erased->end, records::EraseResult::End::Completed);
    EXPECT_EQ(view.shown, (QStringList{"lock", "unlock", "ended"}));

    link.failing = {QStringLiteral("T0 %1").arg(110 + 2 * 7)};
    view.shown.clear();
    erased = session.EraseMemory(goOn);
    ASSERT_TRUE(erased);
    EXPECT_EQ(erased->end, records::EraseResult::End::Failed);
    EXPECT_EQ(erased->slot, 7);
    EXPECT_EQ(view.shown, (QStringList{"lock", "slot 7 not erased", "unlock", "ended"}));
    EXPECT_FALSE(session.Busy());
}

// The readout and the erase say what they did in a note that the next operation ends; a failure is
// told instead.
TEST_F(MemoryTest, EachSaysWhatItDidUntilTheNextOperation) {
    struct Case {
        const char* what;
        std::function<void()> operation;
        QStringList notes;
    };
    const auto readout = [this] { session.ReadMemory(); };
    const auto erase = [this] { session.EraseMemory([](int) { return true; }); };
    const Case cases[] = {
        {"a readout of three",
         [&] {
             for (const int slot : {0, 7, 99}) FillSlot(slot);
             readout();
         },
         {"begun", "read 3"}},
        {"a readout of one",
         [&] {
             FillSlot(42);
             readout();
         },
         {"begun", "read 1"}},
        {"a readout of an empty memory", readout, {"begun", "read 0"}},
        {"a readout stopped at a slot",
         [&] {
             FillSlot(60);
             link.failingReads = {110 + 2 * 40};
             readout();
         },
         {"begun"}},
        {"an erase", erase, {"begun", "erased"}},
        {"an erase stopped at a slot",
         [&] {
             link.failing = {QStringLiteral("T0 %1").arg(110 + 2 * 7)};
             erase();
         },
         {"begun"}},
        {"an erase cancelled",
         [this] { session.EraseMemory([](int slot) { return slot < 10; }); },
         {"begun"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        link.memory.clear();
        link.failing.clear();
        link.failingReads.clear();
        view.notes.clear();
        c.operation();
        EXPECT_EQ(view.notes, c.notes);

        // The next operation, a preset here, begins by ending the note.
        state.SettingsWordKnown = true;
        session.PresetPressed(0, false);
        EXPECT_EQ(view.notes.constLast(), "begun");
    }
}

TEST_F(MemoryTest, NeitherStartsWhileAnotherOperationRuns) {
    FillSlot(3);
    state.SettingsWordKnown = true;
    std::optional<records::EraseResult> erased{records::EraseResult{}};
    qsizetype framesBefore = -1;
    link.onFrame = [&](const QString& frame) {
        if (frame != "A1 100" || framesBefore >= 0) return;
        framesBefore = link.frames.size();
        session.ReadMemory();
        erased = session.EraseMemory([](int) { return true; });
    };
    state.PresetCurrent[0] = 100;

    session.PresetPressed(0, false);

    ASSERT_GE(framesBefore, 0) << "the preset was not sent";
    EXPECT_EQ(link.frames.size(), framesBefore) << link.frames.join(", ").toStdString();
    EXPECT_FALSE(erased);
    EXPECT_TRUE(Listed(object).isEmpty());
}

}  // namespace
}  // namespace brantor::panel
