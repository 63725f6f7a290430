// The transaction machine, driven synchronously by scripted exchanges: no port, no timer.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "link/transaction.h"
#include "support/pty_peer.h"

namespace brantor::link {
namespace {

using namespace std::chrono_literals;
using testing_support::Acknowledgement;
using testing_support::DataReply16;
using testing_support::DataReply32;
using testing_support::ErrorLine;
using testing_support::InstrumentLine;

// What the line does during one try: chunks arrive, then the try's time-out runs out unless a
// chunk completed the reply first. A port failure or the program's end may cut in.
struct TryScript {
    // Handed to the machine in order through BytesArrived. Delivery stops at the first chunk that
    // draws steps, so any later chunks of the try are never seen.
    std::vector<QByteArray> chunks;
    // When set, Drive reports a port failure instead of delivering any chunk; the chunks are
    // ignored.
    bool portFails = false;
    // Checked after portFails, so a script setting both counts as a port failure.
    bool abandon = false;
};
// The instrument's behaviour on try n (1-based) at the given speed.
using Instrument = std::function<TryScript(int attempt, int baud)>;

// Everything the driver was asked to do, and how the transaction ended.
struct Exchange {
    // One per WriteFrame step, so this is the number of tries the transaction made.
    int writes = 0;
    // The table expects exactly one DiscardInput, and none when a vanished device fails to reopen.
    int discards = 0;
    // Filled only from Reopen steps, kept apart from the OpenAt reopens of the speed switch in
    // reopenedAt.
    std::vector<int> vanishedReopenedAt;  // speed of the reopen of a vanished device
    // Overwritten on each write with machine.Frame(), so it ends up holding the last try's frame.
    QByteArray frame;
    std::vector<int> reopenedAt;  // speed of each reopen, in order
    // The try each speed-switch reopen comes before, taken as writes + 1 at that moment; a reopen
    // after three writes records 4.
    std::vector<int> reopenBeforeTry;
    std::vector<std::chrono::milliseconds> timeouts;
    std::vector<Verdict> verdicts;
    std::vector<std::chrono::milliseconds> settles;
    // Copied from the single Finished step, meaningful only once done is set.
    step::Finished finished;
    bool done = false;
};

// With reopen, the device vanished before the transaction; its value says whether it opens.
Exchange Drive(QByteArrayView code, std::int32_t parameter, int baud, const Instrument& instrument,
               std::optional<bool> reopen = std::nullopt) {
    // Only whether `reopen` holds a value reaches the machine, telling it the device vanished
    // before this transaction. The value itself stays with the driver and decides below whether
    // the reopen succeeds.
    Transaction machine(code, parameter, baud, reopen.has_value());
    Exchange run;
    // Steps that arrive while earlier ones are carried out wait their turn, as they would in
    // the link's event loop.
    std::vector<Transaction::Step> pending = machine.Start();
    while (!pending.empty()) {
        std::vector<Transaction::Step> steps;
        // The swap empties pending, so anything found there later came from the event fed in this
        // pass.
        steps.swap(pending);
        bool portFailed = false;
        for (const Transaction::Step& next : steps) {
            if (const auto* again = std::get_if<step::Reopen>(&next)) {
                // A vanished device must be reopened before any input is discarded or any frame
                // written.
                EXPECT_EQ(run.discards + run.writes, 0) << "the device comes back first";
                run.vanishedReopenedAt.push_back(again->baud);
                // The driver stops at a port that fails and tells the machine.
                portFailed = !reopen.value_or(true);
                // The rest of the batch is dropped, since the driver would not carry on at a
                // failed port.
                if (portFailed) break;
            } else if (const auto* finished = std::get_if<step::Finished>(&next)) {
                EXPECT_FALSE(run.done) << "finished twice";
                run.finished = *finished;
                run.done = true;
            } else if (std::holds_alternative<step::DiscardInput>(next)) {
                ++run.discards;
            } else if (const auto* open = std::get_if<step::OpenAt>(&next)) {
                run.reopenedAt.push_back(open->baud);
                run.reopenBeforeTry.push_back(run.writes + 1);
            } else if (const auto* judged = std::get_if<step::Judged>(&next)) {
                run.verdicts.push_back(judged->verdict);
            } else if (const auto* arm = std::get_if<step::ArmTimeout>(&next)) {
                run.timeouts.push_back(arm->interval);
            } else if (const auto* settle = std::get_if<step::Settle>(&next)) {
                run.settles.push_back(settle->interval);
            } else if (std::holds_alternative<step::WriteFrame>(next)) {
                ++run.writes;
                run.frame = machine.Frame();
            }
        }
        if (portFailed) {
            // The machine's answer to the failure replaces the dropped steps.
            pending = machine.PortFailed();
            continue;
        }
        // Once Finished has been seen, pending is empty here, so the loop ends.
        if (run.done || !pending.empty()) continue;
        // Two acknowledgements stand in for late replies to tries that timed out; the machine must
        // swallow them. TimedOut then ends the settle wait.
        if (machine.IsSettling()) {
            // The replies to the tries that timed out arrive and are thrown away.
            EXPECT_TRUE(machine.BytesArrived(Acknowledgement()).empty());
            EXPECT_TRUE(machine.BytesArrived(Acknowledgement()).empty());
            pending = machine.TimedOut();
            continue;
        }
        // The try is under way: play the instrument's part of it.
        const TryScript script = instrument(machine.Try(), machine.Baud());
        if (script.portFails) {
            pending = machine.PortFailed();
            continue;
        }
        if (script.abandon) {
            pending = machine.Abandon();
            continue;
        }
        for (const QByteArray& chunk : script.chunks) {
            Transaction::Steps reaction = machine.BytesArrived(chunk);
            if (!reaction.empty()) {
                pending = std::move(reaction);
                break;
            }
        }
        // No chunk completed a reply, so the try's time-out fires; with Silent every try ends this
        // way.
        if (pending.empty()) pending = machine.TimedOut();
    }
    // After the end, a late tick and late bytes must both produce no steps.
    EXPECT_TRUE(machine.IsFinished());
    EXPECT_TRUE(machine.TimedOut().empty()) << "a late tick after the end does nothing";
    EXPECT_TRUE(machine.BytesArrived(Acknowledgement()).empty());
    return run;
}

// Sends the same chunks on every try, at any speed.
Instrument Always(std::vector<QByteArray> chunks) {
    return [chunks](int, int) { return TryScript{chunks}; };
}

// An empty script: no bytes, so every try times out.
Instrument Silent() {
    return [](int, int) { return TryScript{}; };
}

// Answers only at one speed, as each of the two instrument variants does.
Instrument OnlyAt(int answeringBaud, std::vector<QByteArray> chunks) {
    // Starting at 9600 with OnlyAt(115200), tries 1 to 3 time out, the reopen at 115200 precedes
    // try 4, and that try succeeds, as the table rows expect.
    return [answeringBaud, chunks](int, int baud) {
        return baud == answeringBaud ? TryScript{chunks} : TryScript{};
    };
}

QByteArray WithBadChecksum(QByteArray reply) {
    // Byte 8 becomes '1' if it was '0' and '0' otherwise, so it always differs from the original.
    // The table shows this makes the verdict CorruptData.
    reply[8] = reply[8] == '0' ? '1' : '0';
    return reply;
}

struct Case {
    const char* what;
    QByteArrayView code;
    int startBaud;
    Instrument instrument;
    // expected
    Outcome outcome;
    int writes;
    // The error the machine kept, which can be set even on success, e.g. TimedOut when the fourth
    // try succeeds.
    LinkError error;
    // Compared with tellNoCommunication, i.e. whether the operator is shown the box.
    bool box;
    // std::nullopt when the transaction must decode nothing; otherwise the decoded value is
    // compared.
    std::optional<std::int32_t> decoded;
    // The speed the transaction ends at; each of the ten-try failures ends at 115200 after the
    // switch.
    int endBaud;
    bool settles = false;  // a try timed out before the reply was taken
};

class TransactionTable : public ::testing::TestWithParam<Case> {};

TEST_P(TransactionTable, EndsAsTheLineDictates) {
    const Case& c = GetParam();
    // Parameter 0 and no vanished device, so only the instrument's behaviour varies between rows.
    const Exchange run = Drive(c.code, 0, c.startBaud, c.instrument);
    ASSERT_TRUE(run.done);
    EXPECT_EQ(run.finished.outcome, c.outcome);
    EXPECT_EQ(run.writes, c.writes);
    EXPECT_EQ(run.finished.error, c.error);
    EXPECT_EQ(run.finished.tellNoCommunication, c.box);
    ASSERT_EQ(run.finished.decoded.has_value(), c.decoded.has_value());
    if (c.decoded) {
        EXPECT_EQ(run.finished.decoded->value, *c.decoded);
    }
    EXPECT_EQ(run.finished.baud, c.endBaud);
    EXPECT_EQ(run.discards, 1) << "input is discarded once per transaction";
    // The bool allows at most one Settle step per transaction.
    EXPECT_EQ(run.settles.size(), c.settles ? 1u : 0u);
}

// Fits the length of a reply line but matches no reply kind: EachCompleteReplyIsJudged expects the
// verdict Unrecognised.
const QByteArray kOtherLine = ":NOTOKAY\r\n\r";

INSTANTIATE_TEST_SUITE_P(Exchanges, TransactionTable,
                         ::testing::Values(
                             Case{"plain acknowledged", "T7", 9600, Always({Acknowledgement()}),
                                  Outcome::Succeeded, 1, LinkError::None, false, std::nullopt,
                                  9600},
                             Case{"data decoded", "T9", 9600, Always({DataReply16(339)}),
                                  Outcome::Succeeded, 1, LinkError::None, false, 339, 9600},
                             Case{
                                 "reply in small pieces", "T2", 9600,
                                 Always({DataReply16(0x1234).left(5), DataReply16(0x1234).mid(5, 9),
                                         DataReply16(0x1234).mid(14)}),
                                 Outcome::Succeeded, 1, LinkError::None, false, 0x1234, 9600},
                             Case{"noise chunk dropped before the reply", "TB", 9600,
                                  Always({QByteArray("\x00\xFFnoise", 7), DataReply16(-2)}),
                                  Outcome::Succeeded, 1, LinkError::None, false, -2, 9600},
                             Case{"longer reply decodes from its end", "TB", 9600,
                                  Always({"!" + DataReply16(5)}), Outcome::Succeeded, 1,
                                  LinkError::None, false, 5, 9600},
                             Case{"instrument at 115200: the fourth try succeeds", "T7", 9600,
                                  OnlyAt(115200, {Acknowledgement()}), Outcome::Succeeded, 4,
                                  LinkError::TimedOut, false, std::nullopt, 115200, true},
                             Case{"instrument at 9600 after 115200", "T7", 115200,
                                  OnlyAt(9600, {Acknowledgement()}), Outcome::Succeeded, 4,
                                  LinkError::TimedOut, false, std::nullopt, 9600, true},
                             Case{"silence: ten time-outs, no box", "TB", 9600, Silent(),
                                  Outcome::Failed, 10, LinkError::TimedOut, false, std::nullopt,
                                  115200},
                             Case{"error line ten times: no box", "T7", 9600, Always({ErrorLine()}),
                                  Outcome::Failed, 10, LinkError::CorruptData,
                                  false, std::nullopt, 115200},
                             Case{"another 11-character line ten times: one box", "T7", 9600,
                                  Always({kOtherLine}), Outcome::Failed,
                                  10, LinkError::NoCommunication, true, std::nullopt, 115200},
                             Case{"valid data line, last line not the acknowledgement", "TB", 9600,
                                  Always({InstrumentLine("!xx0042") + kOtherLine}), Outcome::Failed,
                                  10, LinkError::NoCommunication, true, 0x42, 115200},
                             Case{"data line with a wrong checksum keeps its unchecked value", "TB",
                                  9600, Always({WithBadChecksum(DataReply16(77))}), Outcome::Failed,
                                  10, LinkError::CorruptData, false, 77, 115200},
                             Case{"data line without its mark decodes as 0", "TB", 9600,
                                  Always({":" + DataReply16(77).mid(1)}), Outcome::Failed,
                                  10, LinkError::CorruptData, false, 0, 115200},
                             Case{"a corrupt try, then a good one", "TB", 9600,
                                  [](int attempt, int) {
                                      // Try 1 is corrupt and try 2 is good: the outcome is
                                      // Succeeded after 2 writes, but the error stays CorruptData.
                                      return TryScript{{attempt == 1
                                                            ? WithBadChecksum(DataReply16(77))
                                                            : DataReply16(78)}};
                                  },
                                  Outcome::Succeeded, 2, LinkError::CorruptData, false, 78, 9600},
                             // The late reply of try 1 arrives during try 2 and is taken as its
                             // reply; try 2's own reply is then waited for and thrown away.
                             Case{"late reply during the next try", "T9", 9600,
                                  [](int attempt, int) {
                                      // Try 1 stays silent and times out. Try 2's reply is then
                                      // taken as try 1's late one, which is why a settle follows.
                                      return attempt == 1 ? TryScript{}
                                                          : TryScript{{DataReply16(340)}};
                                  },
                                  Outcome::Succeeded, 2, LinkError::TimedOut, false, 340, 9600,
                                  true},
                             Case{"a reply cut short times out", "T7", 9600,
                                  Always({Acknowledgement().left(6)}), Outcome::Failed, 10,
                                  LinkError::TimedOut, false, std::nullopt, 115200},
                             Case{"32-bit read", "T4", 9600, Always({DataReply32(0x8000'0000u)}),
                                  Outcome::Succeeded, 1, LinkError::None, false, INT32_MIN, 9600},
                             Case{
                                 "port fails mid-try", "T7", 9600,
                                 [](int attempt,
                                    int) { return attempt == 2 ? TryScript{{}, true} : TryScript{}; },
                                 Outcome::Failed, 2, LinkError::NoCommunication, true, std::nullopt,
                                 9600},
                             Case{"abandoned while waiting: quiet", "T7", 9600,
                                  [](int, int) { return TryScript{{}, false, true}; },
                                  Outcome::Failed, 1, LinkError::None, false, std::nullopt, 9600}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // every other character becomes '_'; "32-bit read" becomes
                             // "32_bit_read".
                             std::string name;
                             for (const char c : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Every code gets ten tries at a fixed interval: 2500 ms for A0 and A3, 500 ms for TB, T7 and B1.
// There is a single reopen, at 115200, just before try 4.
TEST(Transaction, TimeOutByCodeAndSpeedSwitchOnlyAfterTheThirdTry) {
    struct TimeoutCase {
        QByteArrayView code;
        std::chrono::milliseconds interval;
    };
    for (const TimeoutCase& c :
         {TimeoutCase{"A0", 2500ms}, TimeoutCase{"A3", 2500ms}, TimeoutCase{"TB", 500ms},
          TimeoutCase{"T7", 500ms}, TimeoutCase{"B1", 500ms}}) {
        SCOPED_TRACE(c.code.toByteArray().toStdString());
        // Silent keeps every try timing out, so all ten time-outs and the speed switch are
        // exercised.
        const Exchange run = Drive(c.code, 0, 9600, Silent());
        ASSERT_EQ(run.timeouts.size(), 10u);
        for (const auto interval : run.timeouts) EXPECT_EQ(interval, c.interval);
        EXPECT_EQ(run.reopenedAt, std::vector<int>{115200});
        EXPECT_EQ(run.reopenBeforeTry, std::vector<int>{4});
    }
}

TEST(Transaction, AVanishedDeviceIsReopenedFirstAtTheSpeedItHad) {
    struct ReopenCase {
        const char* what;
        int baud;
        bool opens;
        Instrument instrument;
        Outcome outcome;
        int writes;
        bool box;
    };
    const ReopenCase cases[] = {
        {"back at 9600", 9600, true, Always({Acknowledgement()}), Outcome::Succeeded, 1, false},
        {"back at 115200: the first try is already at that speed", 115200, true,
         OnlyAt(115200, {Acknowledgement()}), Outcome::Succeeded, 1, false},
        {"back but silent: the tries and the speed switch as ever", 9600, true, Silent(),
         Outcome::Failed, 10, false},
        {"does not open: the port failed, at once", 9600, false, Always({Acknowledgement()}),
         Outcome::Failed, 0, true},
    };
    for (const ReopenCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Passing c.opens tells the machine the device vanished while at c.baud.
        const Exchange run = Drive("T7", 0, c.baud, c.instrument, c.opens);
        ASSERT_TRUE(run.done);
        // There is exactly one Reopen, and it is at the speed the device had, not the
        // transaction's default.
        EXPECT_EQ(run.vanishedReopenedAt, std::vector<int>{c.baud});
        EXPECT_EQ(run.finished.outcome, c.outcome);
        EXPECT_EQ(run.writes, c.writes);
        EXPECT_EQ(run.finished.tellNoCommunication, c.box);
        // A failed reopen ends the transaction before input is discarded: zero writes and the box
        // shown.
        EXPECT_EQ(run.discards, c.opens ? 1 : 0);
    }
    // Without a vanished device, no Reopen step is issued at all.
    EXPECT_TRUE(Drive("T7", 0, 9600, Always({Acknowledgement()})).vanishedReopenedAt.empty())
        << "an open port is not reopened";
}

// After a time-out the reply taken may be an earlier try's: the replies still under way are
// waited out, whatever ends the wait, so that none passes for the next transaction's.
TEST(Transaction, AReplyTakenAfterATimeOutWaitsOutTheLateOnes) {
    struct EndCase {
        const char* what;
        std::function<Transaction::Steps(Transaction&)> end;
    };
    const EndCase ends[] = {
        {"the wait runs out", [](Transaction& machine) { return machine.TimedOut(); }},
        {"the port fails", [](Transaction& machine) { return machine.PortFailed(); }},
        {"the program ends", [](Transaction& machine) { return machine.Abandon(); }},
    };
    for (const EndCase& c : ends) {
        SCOPED_TRACE(c.what);
        Transaction machine("T9", 0, 9600);
        // Start, then try 1's time-out; the steps these return are not needed here.
        machine.Start();
        machine.TimedOut();
        // The reply arrives after the time-out, so it may belong to try 1. It is taken, but a
        // settle wait follows rather than the end.
        const Transaction::Steps taken = machine.BytesArrived(DataReply16(340));
        ASSERT_EQ(taken.size(), 2u);
        ASSERT_TRUE(std::holds_alternative<step::Settle>(taken[1]));
        // The settle lasts 500 ms, the same interval
        // TimeOutByCodeAndSpeedSwitchOnlyAfterTheThirdTry expects for the 500 ms codes.
        EXPECT_EQ(std::get<step::Settle>(taken[1]).interval, 500ms);
        // While settling, further replies are discarded rather than replacing the one taken, so
        // the machine does not finish.
        EXPECT_TRUE(machine.BytesArrived(DataReply16(0)).empty()) << "the late reply is dropped";
        EXPECT_FALSE(machine.IsFinished());

        // Whatever ends the wait, the single Finished step carries the taken reply, 340, as a
        // success without the box.
        const Transaction::Steps ended = c.end(machine);
        ASSERT_EQ(ended.size(), 1u);
        const auto& finished = std::get<step::Finished>(ended[0]);
        EXPECT_EQ(finished.outcome, Outcome::Succeeded);
        ASSERT_TRUE(finished.decoded.has_value());
        EXPECT_EQ(finished.decoded->value, 340);
        EXPECT_FALSE(finished.tellNoCommunication);
    }
}

TEST(Transaction, TheSameFrameOnEveryTry) {
    // Parameter 200, i.e. 0xC8, which appears as 00C8 after the code in the frame.
    const Exchange run = Drive("A1", 200, 9600, Silent());
    // Only the last try's frame is kept, so equality here together with ten writes shows the frame
    // was never rebuilt differently by the end.
    EXPECT_EQ(run.frame, ":A100C8B3\r\n");
    EXPECT_EQ(run.writes, 10);
}

TEST(Transaction, EachCompleteReplyIsJudged) {
    // Try 1 sends an error line, try 2 an unrecognised line, and try 3 onwards an acknowledgement;
    // each complete reply yields one Judged step.
    const Exchange run = Drive("T7", 0, 9600, [](int attempt, int) {
        switch (attempt) {
            case 1:
                return TryScript{{ErrorLine()}};
            case 2:
                return TryScript{{kOtherLine}};
            default:
                return TryScript{{Acknowledgement()}};
        }
    });
    EXPECT_EQ(run.verdicts, (std::vector<Verdict>{Verdict::ErrorLine, Verdict::Unrecognised,
                                                  Verdict::Acknowledged}));
    EXPECT_EQ(run.finished.outcome, Outcome::Succeeded);
    // The error from try 1 survives try 2 and the final success.
    EXPECT_EQ(run.finished.error, LinkError::CorruptData) << "kept from the first try";

    // A data command's reply is judged by its data line first.
    const Exchange data = Drive("T9", 1, 9600, Always({ErrorLine() + Acknowledgement()}));
    EXPECT_EQ(data.verdicts.front(), Verdict::CorruptData);
}

}  // namespace
}  // namespace brantor::link
