/*
 * Checks the fault script that spoils the simulated instrument's replies. ParseFault turns text
 * such as "late:800" or "cut:2" into a Fault holding a kind, a delay and a frame count, or into
 * nullopt. An Instrument built with a list of such faults applies them to the frames it receives.
 * Faults are used in order and each lasts its frame count; a fault with no count stays for every
 * later frame. Only frames heard at the instrument's own speed use one up. Replies are compared as
 * Transmission lists of time and bytes, and a later read of the set current shows whether the
 * faulted command still ran.
 */
#include <gtest/gtest.h>

#include "faults.h"
#include "instrument.h"
#include "sim_frames.h"

namespace brantor::sim {
namespace {

using namespace std::chrono_literals;
using testing::Data16;
using testing::kAck;
using testing::kError;
using testing::Request;

// Accepted texts are a lower-case kind and an optional frame count, which must be a whole number
// of at least 1; "late" takes a delay in milliseconds first and a count second. The refused cases
// mark the edges: a count of 0, a negative or trailing-letter count, an empty field, an extra
// field, and a delay of 600001 ms.
TEST(SimFaults, SpecSyntax) {
    struct Case {
        std::string faultText;
        std::optional<Fault> fault;
    };
    // Builds the expected Fault with designated initializers, so cases differ only in kind, delay
    // and frames; the delay defaults to zero.
    const auto fault = [](FaultKind kind, std::optional<int> frames,
                          std::chrono::milliseconds delay = 0ms) {
        return Fault{.kind = kind, .delay = delay, .frames = frames};
    };
    const Case cases[] = {
        {"noise", fault(FaultKind::Noise, std::nullopt)},
        {"cut:2", fault(FaultKind::Cut, 2)},
        {"checksum:1", fault(FaultKind::Checksum, 1)},
        {"error", fault(FaultKind::ErrorLine, std::nullopt)},
        {"silent:5", fault(FaultKind::Silent, 5)},
        {"late:800", fault(FaultKind::Late, std::nullopt, 800ms)},
        {"late:0:3", fault(FaultKind::Late, 3, 0ms)},
        {"close", fault(FaultKind::Close, 1)},  // a line hangs up once
        {"ok:17", fault(FaultKind::Normal, 17)},
        {"ok", std::nullopt},  // normal for ever would leave the faults after it unreachable
        {"ok:0", std::nullopt},
        {"ok:5:1", std::nullopt},
        {"", std::nullopt},
        {"loud", std::nullopt},
        {"Noise", std::nullopt},
        {"silent:0", std::nullopt},
        {"silent:-1", std::nullopt},
        {"silent:2x", std::nullopt},
        {"silent:", std::nullopt},
        {"silent:1:2", std::nullopt},
        {"late", std::nullopt},
        {"late:", std::nullopt},
        {"late:-5", std::nullopt},
        {"late:100:0", std::nullopt},
        {"late:600001", std::nullopt},
        {"close:1", std::nullopt},
    };
    // Streaming the text names the failing case, since the array carries no other label.
    for (const Case& c : cases) EXPECT_EQ(ParseFault(c.faultText), c.fault) << c.faultText;
}

// Each text goes through value(), so a text ParseFault refuses throws bad_optional_access instead
// of quietly dropping the fault.
InstrumentConfig WithFaults(const std::vector<std::string>& faultTexts) {
    InstrumentConfig config;
    config.firmware = 339;
    for (const std::string& faultText : faultTexts)
        config.faults.push_back(ParseFault(faultText).value());
    return config;
}

struct Answer {
    std::vector<Transmission> sent;
    // Starts at 0 but AnswerUnder always overwrites it from the T2 reply.
    std::uint16_t setCurrentAfterwards = 0;
};

// "A1" 250 at 10 s under a fault for one frame, then a look at what it did to the set current.
Answer AnswerUnder(const std::string& faultText) {
    Instrument instrument(WithFaults({faultText}));
    Answer answer;
    answer.sent = instrument.Receive(10s, 9600, Request("A1", 250)).transmissions;
    // Selects address 18, which MemoryAtSwitchOn shows holds the set current: 100 at switch-on and
    // 200 after "A1" 200.
    instrument.Receive(11s, 9600, Request("T0", 18));
    const std::string reply =
        instrument.Receive(11s, 9600, Request("T2", 0)).transmissions.at(0).bytes;
    answer.setCurrentAfterwards =
        static_cast<std::uint16_t>(std::stoul(reply.substr(3, 4), nullptr, 16));
    return answer;
}

// Each kind is run for one frame against "A1" 250. commandRuns says whether the instrument still
// acted on the command, which shows as a set current of 250 instead of the switch-on 100.
TEST(SimFaults, EachFaultSpoilsTheReplyItsOwnWay) {
    const std::string badAck = ":RETORE30\r\n";
    struct Case {
        std::string faultText;
        std::vector<Transmission> sent;
        bool commandRuns;
    };
    // A cut reply is the first five bytes of the acknowledgment. Late moves the whole reply by its
    // delay (10 s + 750 ms = 10750 ms). Close sends one empty transmission with its flag set.
    // Error, silent and close leave the command unrun.
    const Case cases[] = {
        {"cut:1", {{10s, kAck.substr(0, 5)}}, true},
        {"checksum:1", {{10s, badAck}}, true},
        {"error:1", {{10s, kError}}, false},
        {"silent:1", {}, false},
        {"late:750:1", {{10750ms, kAck}}, true},
        {"close", {{10s, "", true}}, false},
        {"ok:1", {{10s, kAck}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faultText);
        const Answer answer = AnswerUnder(c.faultText);
        EXPECT_EQ(answer.sent, c.sent);
        EXPECT_EQ(answer.setCurrentAfterwards, c.commandRuns ? 250 : 100);
    }

    // Noise is random, so it is checked by its shape: a first transmission at 10 s that starts
    // with neither frame start character, then the real acknowledgment 30 ms later, with the
    // command run.
    const Answer noisy = AnswerUnder("noise:1");
    ASSERT_EQ(noisy.sent.size(), 2u);
    EXPECT_EQ(noisy.sent[0].at, 10s);
    EXPECT_FALSE(noisy.sent[0].bytes.empty());
    EXPECT_NE(noisy.sent[0].bytes[0], ':');
    EXPECT_NE(noisy.sent[0].bytes[0], '!');
    EXPECT_EQ(noisy.sent[1], (Transmission{10030ms, kAck}));
    EXPECT_EQ(noisy.setCurrentAfterwards, 250);
}

// The wrong checksum lands in the data line of the two-line reply, while the trailing
// acknowledgment stays intact; instrument_test expects this data line to end in AA when no fault
// is set.
TEST(SimFaults, WrongChecksumSitsInTheDataLine) {
    Instrument instrument(WithFaults({"checksum"}));
    const auto sent = instrument.Receive(0s, 9600, Request("T9", 1)).transmissions;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, "!T90153AB\r\n" + kAck);
}

TEST(SimFaults, FaultsRunInTurnAndUncountedOnesStay) {
    // Frames at 1 s and 2 s are swallowed by silent:2 and the frame at 3 s gets the error line.
    // The uncounted late:100 then delays every later reply by 100 ms.
    Instrument instrument(WithFaults({"silent:2", "error:1", "late:100"}));
    const std::string frame = Request("T7", 0);
    const std::vector<std::vector<Transmission>> expected = {
        {}, {}, {{3s, kError}}, {{4100ms, kAck}}, {{5100ms, kAck}}, {{6100ms, kAck}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SimTime now = std::chrono::seconds(i + 1);
        EXPECT_EQ(instrument.Receive(now, 9600, frame).transmissions, expected[i]) << i;
    }
}

TEST(SimFaults, NormalFramesLetTheFaultStartLater) {
    // ok:2 passes two frames untouched before error:1 applies, and "close" on its own lasts one
    // frame.
    Instrument instrument(WithFaults({"ok:2", "error:1", "close"}));
    const std::string frame = Request("T7", 0);
    const std::vector<std::vector<Transmission>> expected = {
        {{1s, kAck}}, {{2s, kAck}}, {{3s, kError}}, {{4s, "", true}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SimTime now = std::chrono::seconds(i + 1);
        EXPECT_EQ(instrument.Receive(now, 9600, frame).transmissions, expected[i]) << i;
    }
}

// A frame at 115200 baud is not heard by the 9600 instrument, gets no reply and leaves error:1
// unused for the next frame at 9600.
TEST(SimFaults, FramesAtTheWrongSpeedDoNotCount) {
    Instrument instrument(WithFaults({"error:1"}));
    EXPECT_TRUE(instrument.Receive(0s, 115200, Request("T7", 0)).transmissions.empty());
    EXPECT_EQ(instrument.Receive(1s, 9600, Request("T7", 0)).transmissions,
              (std::vector<Transmission>{{1s, kError}}));
    EXPECT_EQ(instrument.Receive(2s, 9600, Request("T7", 0)).transmissions,
              (std::vector<Transmission>{{2s, kAck}}));
}

}  // namespace
}  // namespace brantor::sim
