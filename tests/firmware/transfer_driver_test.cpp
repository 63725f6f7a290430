// The transfer driver on a scripted line, without a window, a port or a clock: what it serves
// first when several things happen during one wait, that it serves each tick once, and how it
// notices a line that fails. The machine's own rules are tested in firmware_transfer_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "firmware/transfer_driver.h"
#include "firmware_printers.h"
#include "link/transfer_line.h"

namespace brantor::firmware {
namespace {

using namespace std::chrono_literals;
using End = transfer_step::End;

// The loader's handshake characters, restated so that a changed constant is caught.
const QByteArray kReady = "U";
const QByteArray kEraseCode = "2741";
const QByteArray kPowerUp("\x00\xF8\x80\xFF", 4);

const QByteArray kShortRecord = ":080000000102030405060708D4";  // one piece, address 0000
const QByteArray kLongRecord =
    ":10010000000102030405060708090A0B0C0D0E0F77";  // two pieces, address 0100
const QByteArray kLongFirst = kLongRecord.first(25);
const QByteArray kLongRest = kLongRecord.sliced(25);

// What happens on the line while the driver waits.
struct Arrive {
    QByteArray bytes;
};
struct LinkTick {};
struct TransferTick {};
struct OperatorStops {};
struct PortCloses {};
using Event = std::variant<Arrive, LinkTick, TransferTick, OperatorStops, PortCloses>;
// What ends one wait of the driver: mostly one event, sometimes several at once.
using Wake = std::vector<Event>;
using Script = std::vector<Wake>;

Script Repeated(const Wake& wake, int times) {
    return Script(static_cast<std::size_t>(times), wake);
}

Script Joined(std::initializer_list<Script> parts) {
    Script joined;
    for (const Script& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The loader right after power-up, up to the last tick of the erasing; one tick more ends it and
// sends the first record.
const Script kUpToErasing = Joined({{Wake{Arrive{kPowerUp}}, Wake{Arrive{kReady}}},
                                    Repeated(Wake{LinkTick{}}, 3),
                                    {Wake{Arrive{":"}}},
                                    Repeated(Wake{LinkTick{}}, 23)});
const Script kUpToFirstRecord = Joined({kUpToErasing, {Wake{LinkTick{}}}});

// How the line misbehaves.
struct Faults {
    std::optional<QByteArray> failingWrite;  // writing these bytes fails; the port stays open
    bool drains = true;                      // the output leaves the port
    bool ticksLeftUp = false;                // both timers' flags are up from an earlier transfer
};

Faults FailingWrite(QByteArray bytes) {
    Faults faults;
    faults.failingWrite = std::move(bytes);
    return faults;
}

Faults NeverDrains() {
    Faults faults;
    faults.drains = false;
    return faults;
}

Faults TicksLeftUp() {
    Faults faults;
    faults.ticksLeftUp = true;
    return faults;
}

// Plays one wake of the script each time the driver waits and nothing is pending. A timer ticks
// only while it runs; a driver that waits twice in a row with something still pending would
// spin, and a driver that waits after the script has ended would wait for ever: both end the
// run by closing the port, with a failure.
class ScriptedLine : public link::TransferLine {
  public:
    ScriptedLine(Script script, Faults faults, std::function<void()> operatorStops)
        : script_(script.begin(), script.end()),
          faults_(std::move(faults)),
          operatorStops_(std::move(operatorStops)),
          linkTimedOut_(faults_.ticksLeftUp),
          transferTimedOut_(faults_.ticksLeftUp) {}

    bool Write(QByteArrayView bytes) override {
        written.push_back(bytes.toByteArray());
        return open_ && bytes != faults_.failingWrite;
    }
    QByteArray TakeArrived() override { return std::exchange(arrived_, {}); }
    qint64 ArrivedCount() const override { return arrived_.size(); }
    void DiscardArrived() override { arrived_.clear(); }

    void WaitUntil(const std::function<bool()>& condition) override {
        if (condition()) {
            if (++wakesWithNothingNew_ > 1) {
                ADD_FAILURE() << "the driver waits again with the same thing pending";
                open_ = false;
            }
            return;
        }
        wakesWithNothingNew_ = 0;
        while (!condition()) {
            if (script_.empty()) {
                ADD_FAILURE() << "the driver waits after the script has ended";
                open_ = false;
                return;
            }
            for (const Event& event : script_.front()) Play(event);
            script_.pop_front();
        }
    }

    bool WaitUntilSent(QDeadlineTimer) override { return open_ && faults_.drains; }
    bool PortOpen() const override { return open_; }

    void StartLinkTimer(std::chrono::milliseconds interval) override {
        linkTimers.push_back(interval);
        linkRunning_ = true;
        linkTimedOut_ = false;
    }
    bool LinkTimedOut() const override { return linkTimedOut_; }
    void StartTransferTimer(std::chrono::milliseconds interval) override {
        transferTimers.push_back(interval);
        transferRunning_ = true;
        transferTimedOut_ = false;
    }
    bool TransferTimedOut() const override { return transferTimedOut_; }

    std::size_t WakesLeft() const { return script_.size(); }

    std::vector<QByteArray> written;  // every write the driver tried, in order
    std::vector<std::chrono::milliseconds> linkTimers;
    std::vector<std::chrono::milliseconds> transferTimers;
    int linkTicksPlayed = 0;

  private:
    void Play(const Event& event) {
        if (const auto* arrive = std::get_if<Arrive>(&event)) arrived_ += arrive->bytes;
        if (std::holds_alternative<LinkTick>(event)) {
            EXPECT_TRUE(linkRunning_) << "a tick of the link timer, which does not run";
            ++linkTicksPlayed;
            linkRunning_ = false;
            linkTimedOut_ = true;
        }
        if (std::holds_alternative<TransferTick>(event)) {
            EXPECT_TRUE(transferRunning_) << "a tick of the transfer timer, which does not run";
            transferRunning_ = false;
            transferTimedOut_ = true;
        }
        if (std::holds_alternative<OperatorStops>(event)) operatorStops_();
        if (std::holds_alternative<PortCloses>(event)) open_ = false;
    }

    std::deque<Wake> script_;
    Faults faults_;
    std::function<void()> operatorStops_;
    QByteArray arrived_;
    bool open_ = true;
    bool linkRunning_ = false;
    bool transferRunning_ = false;
    bool linkTimedOut_;
    bool transferTimedOut_;
    int wakesWithNothingNew_ = 0;
};

class RecordingDisplay : public TransferDisplay {
  public:
    void ShowProgress(const QString& text) override { progress << text; }
    void ToggleIndicator() override { ++blinks; }

    QStringList progress;
    int blinks = 0;
};

// One transfer by a fresh driver on a scripted line.
struct ScriptedRun {
    ScriptedRun(const QList<QByteArray>& records, const Script& script, Faults faults = {})
        : line(script, std::move(faults),
               [this] {
                   // What the window's exit button relies on to stop instead of closing.
                   EXPECT_TRUE(driver.Running());
                   driver.RequestAbandon();
               }),
          end(driver.Run(line, records)) {}

    RecordingDisplay display;
    TransferDriver driver{display};
    ScriptedLine line;
    End end;
};

std::vector<std::chrono::milliseconds> Intervals(
    std::initializer_list<std::pair<int, std::chrono::milliseconds>> runs) {
    std::vector<std::chrono::milliseconds> intervals;
    for (const auto& [times, interval] : runs) intervals.insert(intervals.end(), times, interval);
    return intervals;
}

TEST(TransferDriver, CarriesTheMachineToTheLineAndTheDisplayInOrder) {
    const Script records = {
        Wake{LinkTick{}},
        Wake{Arrive{"\r\n"}},
        Wake{TransferTick{}},  // the first record's answer time: the long one's first piece
        Wake{TransferTick{}},  // its rest
        Wake{LinkTick{}},
        Wake{TransferTick{}},  // its answer time: the output drains, the final answer
        Wake{Arrive{"\r\n"}},
        Wake{TransferTick{}},
    };

    const ScriptedRun run({kShortRecord, kLongRecord}, Joined({kUpToFirstRecord, records}));

    EXPECT_EQ(run.end, End::Done);
    EXPECT_EQ(run.line.written,
              (std::vector<QByteArray>{kReady, kEraseCode, kShortRecord, kLongFirst, kLongRest}));
    EXPECT_EQ(run.line.transferTimers, (std::vector{29ms, 26ms, 29ms, 50ms}));
    // At the start, then at each tick: 500 ms until the erasing ends, 200 ms from then on.
    EXPECT_EQ(run.line.linkTimers, Intervals({{27, 500ms}, {3, 200ms}}));
    EXPECT_EQ(run.display.progress,
              (QStringList{"Link waiting ...", "Erase Flash", "0000", "0100", "Done"}));
    EXPECT_EQ(run.display.blinks, run.line.linkTicksPlayed);
    EXPECT_EQ(run.line.WakesLeft(), 0u);
    EXPECT_FALSE(run.driver.Running());
    EXPECT_TRUE(run.driver.EraseCodeSent());
}

struct DriverCase {
    const char* what;
    QList<QByteArray> records;
    Script script;
    Faults faults;
    std::vector<QByteArray> written;
    End end;
};

const DriverCase kDriverCases[] = {
    {"a refusal that arrives with the record's tick is read before it",
     {kShortRecord, kLongRecord},
     Joined({kUpToFirstRecord, {Wake{Arrive{"!"}, TransferTick{}}, Wake{TransferTick{}}}}),
     {},
     {kReady, kEraseCode, kShortRecord},
     End::Error},
    {"an answer that arrives with the record's tick lets the next record go",
     {kShortRecord, kLongRecord},
     Joined({kUpToFirstRecord,
             {Wake{Arrive{"\r\n"}, TransferTick{}}, Wake{TransferTick{}}, Wake{TransferTick{}},
              Wake{TransferTick{}}}}),
     {},
     {kReady, kEraseCode, kShortRecord, kLongFirst, kLongRest},
     End::Done},
    {"the operator's stop wakes the driver by itself",
     {kShortRecord},
     {Wake{Arrive{kPowerUp}}, Wake{OperatorStops{}}},
     {},
     {},
     End::Abandoned},
    {"the operator's stop that comes with the ready character is served first",
     {kShortRecord},
     {Wake{Arrive{kPowerUp}}, Wake{OperatorStops{}, Arrive{kReady}}},
     {},
     {},
     End::Abandoned},
    {"a port that closes with characters pending ends the run before they are served",
     {kShortRecord},
     {Wake{Arrive{kPowerUp}}, Wake{Arrive{kReady}, PortCloses{}}},
     {},
     {},
     End::LineFailed},
    {"a port that closes while the loader erases ends the run",
     {kShortRecord},
     Joined({kUpToErasing, {Wake{PortCloses{}}}}),
     {},
     {kReady, kEraseCode},
     End::LineFailed},
    {"a write that fails ends the run: nothing more is written",
     {kLongRecord, kShortRecord},
     Joined({kUpToFirstRecord, Repeated(Wake{TransferTick{}}, 4)}),
     FailingWrite(kLongFirst),
     {kReady, kEraseCode, kLongFirst},
     End::LineFailed},
    {"output that never drains ends the run without a final answer",
     {kShortRecord},
     Joined({kUpToFirstRecord, Repeated(Wake{TransferTick{}}, 2)}),
     NeverDrains(),
     {kReady, kEraseCode, kShortRecord},
     End::LineFailed},
    {"ticks left up by an earlier transfer are served once",
     {kShortRecord},
     Joined({kUpToFirstRecord, {Wake{TransferTick{}}, Wake{TransferTick{}}}}),
     TicksLeftUp(),
     {kReady, kEraseCode, kShortRecord},
     End::Done},
};

TEST(TransferDriver, ServesEachWakeInOrderAndEndsWhenTheLineFails) {
    for (const DriverCase& c : kDriverCases) {
        SCOPED_TRACE(c.what);

        const ScriptedRun run(c.records, c.script, c.faults);

        EXPECT_EQ(run.end, c.end);
        EXPECT_EQ(run.line.written, c.written);
        EXPECT_EQ(run.display.blinks, run.line.linkTicksPlayed) << "each tick blinks once";
        EXPECT_FALSE(run.driver.Running());
        EXPECT_EQ(run.driver.EraseCodeSent(), std::ranges::count(c.written, kEraseCode) == 1);
    }
}

}  // namespace
}  // namespace brantor::firmware
