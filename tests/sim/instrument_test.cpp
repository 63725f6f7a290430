/*
 * Drives the simulated instrument through its serial command protocol and checks its replies, its
 * memory and its measuring pulse. A Line wraps one Instrument with a clock the test moves, and
 * builds from Receive the reads and writes a host program would make. T0 selects an address and T2
 * or T4 reads 16 or 32 bits there. A write needs T8 with the enable code, then T0 and T1 or T3,
 * and T7 closes the window. The cases cover reply classes, malformed and split frames, baud speed,
 * switch-on memory, status bits during a pulse, the record ring from address 110, and the
 * configured resistance, spread and TC.
 */
#include <gtest/gtest.h>

#include <set>

#include "instrument.h"
#include "sim_frames.h"

namespace brantor::sim {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using testing::Data16;
using testing::Data32;
using testing::kAck;
using testing::kError;
using testing::Request;

// Restated here, not imported: a changed constant must show.
constexpr std::uint32_t kWriteEnableCode = 0x5A3C;

// The worked example of the record layout ends its measurement on 24.12.13 at 15:15.
constexpr local_seconds kFiveSecondsBeforeExample =
    local_days{2013y / December / 24} + 15h + 14min + 55s;

// Defaults match the worked example: firmware 339, serial 628, 1.234 mOhm, no spread, an empty
// ring and a clock five seconds before the example's end. A pulse started at 0 therefore files its
// record at exactly the example's time.
InstrumentConfig Config(Variant variant = Variant::Baud9600) {
    return {.variant = variant,
            .firmware = 339,
            .serialNumber = 628,
            .resistanceMilliOhm = 1.234,
            .spreadPercent = 0,
            .storedRecords = 0,
            .answersTc = true,
            .faults = {},
            .clockAtStart = kFiveSecondsBeforeExample};
}

// The program's side of the line, with a clock the test moves.
class Line {
  public:
    // Takes the listening speed from the variant, so every frame goes out at the speed this
    // instrument answers.
    explicit Line(const InstrumentConfig& config)
        : instrument_(config), baud_(BaudOf(config.variant)) {}

    // Sends at the current value of now; each reply carries its own time.
    std::vector<Transmission> Send(std::string_view bytes) {
        return instrument_.Receive(now, baud_, bytes).transmissions;
    }

    // The whole answer to one frame, which must go out at once.
    std::string Ask(std::string_view code, std::uint32_t parameter) {
        std::string reply;
        for (const Transmission& t : Send(Request(code, parameter))) {
            // A delayed or split reply fails here, since Ask is meant for frames answered
            // immediately.
            EXPECT_EQ(t.at, now) << code;
            reply += t.bytes;
        }
        return reply;
    }

    std::uint16_t Value16(std::string_view code, std::uint32_t parameter = 0) {
        const std::string reply = Ask(code, parameter);
        // Parses the four hex digits after the start character and the code, then requires the
        // whole line, checksum included, to equal what Data16 builds for that value.
        const auto value = static_cast<std::uint16_t>(std::stoul(reply.substr(3, 4), nullptr, 16));
        EXPECT_EQ(reply, Data16(code, value));
        return value;
    }

    // The address chosen by T0 stays selected for the following T2.
    std::uint16_t Read16(int address) {
        EXPECT_EQ(Ask("T0", static_cast<std::uint32_t>(address)), kAck);
        return Value16("T2");
    }

    // T4 replies with eight hex digits at offset 3, holding the 32-bit cell.
    std::uint32_t Read32(int address) {
        EXPECT_EQ(Ask("T0", static_cast<std::uint32_t>(address)), kAck);
        const std::string reply = Ask("T4", 0);
        const auto value = static_cast<std::uint32_t>(std::stoul(reply.substr(3, 8), nullptr, 16));
        EXPECT_EQ(reply, Data32("T4", value));
        return value;
    }

    // Enable, address, value, then T7, which closes the write window;
    // WritesOnlyBetweenWriteEnableAndT7 shows that T1 is refused after T7.
    void Write16(int address, std::uint32_t value) {
        EXPECT_EQ(Ask("T8", kWriteEnableCode), kAck);
        EXPECT_EQ(Ask("T0", static_cast<std::uint32_t>(address)), kAck);
        EXPECT_EQ(Ask("T1", value), kAck);
        EXPECT_EQ(Ask("T7", 0), kAck);
    }

    // Joins two 16-bit replies into a signed 32-bit value with the high half shifted up by 16. For
    // example, 500000 is 0x0007A120: the low code returns 0xA120 and the high code returns 7.
    std::int32_t Voltage(std::string_view low, std::string_view high) {
        const std::uint32_t l = Value16(low);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Value16(high)) << 16 | l);
    }

    // Public so tests can move time between frames; it starts at 0, the instrument's switch-on
    // time.
    SimTime now{0};

  private:
    Instrument instrument_;
    int baud_;
};

// Each case gets a fresh Line, so write-enable state cannot carry from one case to the next.
TEST(SimInstrument, EachCommandAnswersInItsReplyClass) {
    struct Case {
        std::string code;
        std::uint32_t parameter;
        std::string reply;
    };
    // The refused cases include A1 0 and A1 601, while A1 200 and A1 500 elsewhere are accepted.
    // T1 is refused without a T8 before it, and so is T8 with a wrong code.
    const Case cases[] = {
        {"A0", 0, kAck},
        {"A1", 200, kAck},
        {"A2", 0, kAck},
        {"A3", 0, kAck},
        {"T0", 34, kAck},
        {"T2", 0, Data16("T2", 0)},  // address 0 holds nothing
        {"T4", 0, Data32("T4", 0)},
        {"T7", 0, kAck},
        {"T8", kWriteEnableCode, kAck},
        {"T9", 1, "!T90153AA\r\n" + kAck},  // the example data line: firmware 339
        {"T9", 3, Data16("T9", 231)},       // 23.1 degrees
        {"TB", 0, Data16("TB", 0)},
        {"TC", 0, Data16("TC", 339)},
        {"TA", 0, Data16("TA", 0)},
        {"TD", 0, Data16("TD", 0)},
        {"TE", 0, Data16("TE", 0)},
        {"TF", 0, Data16("TF", 0)},
        {"B0", 0, Data16("B0", 0)},
        {"B5", 0, Data16("B5", 0)},
        // refused
        {"T1", 5, kError},  // no "T8" before
        {"T3", 5, kError},
        {"T8", 1234, kError},
        {"T9", 2, kError},
        {"A1", 0, kError},
        {"A1", 601, kError},
        {"T5", 0, kError},
        {"B6", 0, kError},
        {"XY", 0, kError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " " + std::to_string(c.parameter));
        Line line(Config());
        EXPECT_EQ(line.Ask(c.code, c.parameter), c.reply);
    }
}

// The first three frames are well formed but fail a check and get the error line: a wrong
// checksum, a checksum in lower-case digits, and T3 without write enable. Bytes with no frame
// start are dropped without a reply, garbage before a frame is skipped, and two frames in one send
// get both replies in order.
TEST(SimInstrument, MalformedFramesGetTheErrorLineAndNoiseIsIgnored) {
    struct Case {
        std::string bytes;
        std::string reply;
    };
    const Case cases[] = {
        {":TB0000AB\r\n", kError},
        {":TB0000aa\r\n", kError},
        {":T30000F9\r\n", kError},
        {"\x7F#~\r\n", ""},                          // a line without a frame
        {"~~" + Request("TB", 0), Data16("TB", 0)},  // garbage before the frame
        {Request("T7", 0) + Request("TB", 0), kAck + Data16("TB", 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        Line line(Config());
        std::string reply;
        for (const Transmission& t : line.Send(c.bytes)) reply += t.bytes;
        EXPECT_EQ(reply, c.reply);
    }
}

// Bytes are buffered until the frame is complete; after pieces of 4 and 6 bytes nothing is sent,
// and the last piece brings the whole reply.
TEST(SimInstrument, FrameInPiecesIsAnsweredWhenComplete) {
    Line line(Config());
    const std::string frame = Request("T9", 1);
    EXPECT_TRUE(line.Send(frame.substr(0, 4)).empty());
    EXPECT_TRUE(line.Send(frame.substr(4, 6)).empty());
    const auto sent = line.Send(frame.substr(10));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, "!T90153AA\r\n" + kAck);
}

// Hears is true only for the variant's own speed, and a frame at any other speed gets no
// transmissions.
TEST(SimInstrument, AnswersOnlyAtItsOwnSpeed) {
    for (const Variant variant : {Variant::Baud9600, Variant::Baud115200}) {
        Instrument instrument(Config(variant));
        for (const int baud : {9600, 19200, 38400, 115200}) {
            SCOPED_TRACE(std::to_string(BaudOf(variant)) + " at " + std::to_string(baud));
            const Output output = instrument.Receive(0s, baud, Request("TB", 0));
            EXPECT_EQ(output.transmissions.empty(), baud != BaudOf(variant));
            EXPECT_EQ(instrument.Hears(baud), baud == BaudOf(variant));
        }
    }
}

// Bytes heard at another speed throw away the five buffered bytes, so the rest of the frame alone
// forms nothing; a whole frame afterwards is answered once.
TEST(SimInstrument, HalfAFrameHeardAtAnotherSpeedIsLost) {
    Instrument instrument(Config());
    const std::string frame = Request("TB", 0);
    instrument.Receive(0s, 9600, frame.substr(0, 5));
    instrument.Receive(1ms, 115200, "xyz");
    EXPECT_TRUE(instrument.Receive(2ms, 9600, frame.substr(5)).transmissions.empty());
    EXPECT_EQ(instrument.Receive(3ms, 9600, frame).transmissions.size(), 1u);
}

// Neither T1 before T8 nor T8 with a wrong code opens writing. After the right code, 16-bit writes
// (T1) and 32-bit writes (T3) are taken until T7.
TEST(SimInstrument, WritesOnlyBetweenWriteEnableAndT7) {
    Line line(Config());
    EXPECT_EQ(line.Read16(34), 628);
    EXPECT_EQ(line.Ask("T0", 34), kAck);
    EXPECT_EQ(line.Ask("T1", 828), kError);
    EXPECT_EQ(line.Ask("T8", kWriteEnableCode + 1), kError);
    EXPECT_EQ(line.Ask("T1", 828), kError);
    EXPECT_EQ(line.Read16(34), 628);

    EXPECT_EQ(line.Ask("T8", kWriteEnableCode), kAck);
    EXPECT_EQ(line.Ask("T0", 34), kAck);
    EXPECT_EQ(line.Ask("T1", 828), kAck);
    EXPECT_EQ(line.Ask("T0", 200), kAck);
    EXPECT_EQ(line.Ask("T3", 0xFFFFFFFE), kAck);
    EXPECT_EQ(line.Ask("T0", 31), kAck);
    EXPECT_EQ(line.Ask("T1", 100), kError);  // the ring has slots 0..99 only
    EXPECT_EQ(line.Ask("T7", 0), kAck);
    EXPECT_EQ(line.Ask("T1", 1), kError);

    EXPECT_EQ(line.Read16(34), 828);
    EXPECT_EQ(line.Read32(200), 0xFFFFFFFE);
    // A 16-bit read of the 32-bit cell at 200 returns its low half, 0xFFFE of 0xFFFFFFFE.
    EXPECT_EQ(line.Read16(200), 0xFFFE);
    // The refused write of 100 left the ring pointer at 0.
    EXPECT_EQ(line.Read16(31), 0);
}

// Address 34 holds the configured serial number, 18 the set current and 31 the ring pointer, which
// is 0 with no stored records.
TEST(SimInstrument, MemoryAtSwitchOn) {
    Line line(Config());
    const std::pair<int, std::uint16_t> cells[] = {
        {1, 0x0018}, {18, 100},  {21, 1000}, {22, 3000}, {23, 1000},
        {29, 0},     {30, 1000}, {31, 0},    {34, 628},  {40, 393},
    };
    for (const auto& [address, value] : cells) EXPECT_EQ(line.Read16(address), value) << address;
}

// A0 starts a pulse whose status bits change at 1 s, 4 s and 5 s; at 5 s the record is filed in
// slot 0 and the pointer moves from 0 to 1. The 9600 variant reads the record as four 16-bit cells
// and the 115200 variant as two 32-bit cells with the same bits.
TEST(SimInstrument, PulseRunsThroughItsStatusBitsAndFilesTheWorkedExample) {
    struct Case {
        Variant variant;
        std::vector<int> addresses;
        std::vector<std::uint32_t> cells;
    };
    const Case cases[] = {
        {Variant::Baud9600, {110, 111, 112, 113}, {0x134A, 0x6400, 0x7BF1, 0x8800}},
        {Variant::Baud115200, {110, 111}, {0x134A6400, 0x7BF18000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BaudOf(c.variant));
        Line line(Config(c.variant));
        EXPECT_EQ(line.Ask("A1", 200), kAck);
        EXPECT_EQ(line.Read16(18), 200);
        EXPECT_EQ(line.Ask("A0", 0), kAck);

        // milliohm range 0x04; 0x40 while the current ramps
        const std::pair<SimTime, std::uint16_t> statuses[] = {
            {0ms, 0x54},    {999ms, 0x54},  {1000ms, 0x24}, {3999ms, 0x24},
            {4000ms, 0xC4}, {4999ms, 0xC4}, {5000ms, 0x04}, {60s, 0x04},
        };
        for (const auto& [at, status] : statuses) {
            line.now = at;
            EXPECT_EQ(line.Value16("TB"), status) << at.count();
            // Reading the pointer at 4999 ms, while still 0, proves the record is filed only when
            // the pulse ends.
            if (at == 4999ms) {
                EXPECT_EQ(line.Read16(31), 0);
            }
        }
        EXPECT_EQ(line.Read16(31), 1);
        for (std::size_t i = 0; i < c.addresses.size(); ++i) {
            const std::uint32_t cell = c.variant == Variant::Baud9600 ? line.Read16(c.addresses[i])
                                                                      : line.Read32(c.addresses[i]);
            EXPECT_EQ(cell, c.cells[i]) << c.addresses[i];
        }
        // 1.234 mOhm x 200 A = 246.80 mV; shunt 0.1 mOhm x 200 A = 20.00 mV; clamp off
        EXPECT_EQ(line.Voltage("B0", "B1"), 24680);
        EXPECT_EQ(line.Voltage("B2", "B3"), 2000);
        EXPECT_EQ(line.Voltage("B4", "B5"), 0);
    }
}

// Writing 1 to address 29 turns the clamp channel on and address 30 sets its sensitivity; the
// reading is taken at 5 s, once the pulse is over.
TEST(SimInstrument, ClampVoltageFollowsSensitivityWhenTheClampIsOn) {
    Line line(Config());
    line.Write16(29, 1);
    line.Write16(30, 1000);  // 10.00 mV/A
    EXPECT_EQ(line.Ask("A1", 500), kAck);
    EXPECT_EQ(line.Ask("A0", 0), kAck);
    line.now = 5s;
    EXPECT_EQ(line.Voltage("B4", "B5"), 500000);  // 5000.00 mV: needs the high half
}

// At 0.0456 mOhm the status reads 0x52 at the start and 0x02 at rest, instead of 0x54 and 0x04,
// which marks the microohm range.
TEST(SimInstrument, SmallResistanceUsesTheMicroOhmRange) {
    InstrumentConfig config = Config(Variant::Baud115200);
    config.resistanceMilliOhm = 0.0456;
    Line line(config);
    EXPECT_EQ(line.Ask("A0", 0), kAck);
    EXPECT_EQ(line.Value16("TB"), 0x52);
    line.now = 5s;
    EXPECT_EQ(line.Value16("TB"), 0x02);
    const std::uint32_t w0w1 = line.Read32(110);
    EXPECT_EQ(w0w1 >> 16 & 2, 0u);          // unit bit: microohm
    EXPECT_EQ((w0w1 >> 16) >> 2, 4560u);    // 45.60 microohm in hundredths
    EXPECT_EQ((w0w1 & 0xFFFF) >> 7, 100u);  // the current set at switch-on
}

// Without the voltage, the 0x40 bit that otherwise marks the ramp stays set during the hold (0x64
// = 0x24 | 0x40), and the filed current is what was reached.
TEST(SimInstrument, CurrentThatCannotBeDrivenShowsAsDeviation) {
    InstrumentConfig config = Config();
    config.resistanceMilliOhm = 100.0;  // 200 A would need 20 V
    Line line(config);
    EXPECT_EQ(line.Ask("A1", 200), kAck);
    EXPECT_EQ(line.Ask("A0", 0), kAck);
    line.now = 2s;
    EXPECT_EQ(line.Value16("TB"), 0x64);
    line.now = 5s;
    EXPECT_EQ(line.Read16(111) >> 7, 50);  // 5 V / 0.1 Ohm
}

// A second A0 at 3 s, in the middle of a pulse, neither stops nor restarts it: the pulse still
// ends at 5 s and only one record is filed.
TEST(SimInstrument, SecondStartDuringASinglePulseIsIgnored) {
    Line line(Config());
    EXPECT_EQ(line.Ask("A0", 0), kAck);
    line.now = 3s;
    EXPECT_EQ(line.Ask("A0", 0), kAck);
    line.now = 5s;
    EXPECT_EQ(line.Value16("TB"), 0x04);
    line.now = 8s;
    EXPECT_EQ(line.Value16("TB"), 0x04);
    EXPECT_EQ(line.Read16(31), 1);
}

// Writing 0x0019, the switch-on 0x0018 with bit 0 added, makes pulses repeat every 5 s, each
// filing a record at its end; at 12 s the third pulse is holding and its record is not yet filed.
TEST(SimInstrument, ContinuousModeFilesARecordPerPulseUntilTheNextStart) {
    Line line(Config());
    line.Write16(1, 0x0019);
    EXPECT_EQ(line.Ask("A0", 0), kAck);
    const std::pair<SimTime, int> pointers[] = {
        {4999ms, 0}, {5s, 1}, {9999ms, 1}, {10s, 2}, {12s, 2}};
    for (const auto& [at, pointer] : pointers) {
        line.now = at;
        EXPECT_EQ(line.Read16(31), pointer) << at.count();
    }
    EXPECT_EQ(line.Value16("TB"), 0x24);  // holding in the third pulse
    EXPECT_EQ(line.Ask("A0", 0), kAck);   // stop: the current ramps down, nothing more is filed
    line.now = 12500ms;
    EXPECT_EQ(line.Value16("TB"), 0xC4);
    line.now = 13s;
    EXPECT_EQ(line.Value16("TB"), 0x04);
    line.now = 60s;
    EXPECT_EQ(line.Read16(31), 2);
    EXPECT_NE(line.Read16(114), 0);  // slot 1 filled
    EXPECT_EQ(line.Read16(118), 0);  // slot 2 not
}

// With 99 stored records the pointer names slot 99, whose first 32-bit cell in the 115200 layout
// is at 110 + 2 x 99 = 308. Filing there wraps the pointer to 0.
TEST(SimInstrument, RecordPointerWrapsAtTheEndOfTheRing) {
    InstrumentConfig config = Config(Variant::Baud115200);
    config.storedRecords = 99;
    Line line(config);
    EXPECT_EQ(line.Read16(31), 99);
    EXPECT_EQ(line.Read32(308), 0u);
    EXPECT_EQ(line.Ask("A0", 0), kAck);
    line.now = 5s;
    EXPECT_EQ(line.Read16(31), 0);
    EXPECT_NE(line.Read32(308), 0u);
}

// Preloaded records fill slots 0 to 2 and decode with the same bit layout as filed ones.
TEST(SimInstrument, StoredRecordsArePlausibleAndOlderThanTheStart) {
    InstrumentConfig config = Config();
    config.storedRecords = 3;
    Line line(config);
    EXPECT_EQ(line.Read16(31), 3);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const int base = 110 + 4 * slot;
        const std::uint16_t w0 = line.Read16(base), w1 = line.Read16(base + 1),
                            w2 = line.Read16(base + 2), w3 = line.Read16(base + 3);
        EXPECT_EQ(w0 & 2, 2);  // milliohm
        // Resistance in microohm: w0 bits 2 and up, plus w1 bits 1 to 6 shifted above them. For
        // example, the worked example's w0 of 0x134A gives 0x134A >> 2 = 1234, and its w1 of
        // 0x6400 adds nothing, so 1.234 mOhm.
        const double milliOhm = ((w0 >> 2) | ((w1 & 0x7E) << 13)) / 1000.0;
        // Allows each stored record to differ from the configured resistance by up to 3.1 %.
        EXPECT_NEAR(milliOhm, 1.234, 1.234 * 0.031);
        // Current: w0 bit 0 on top of w1's bits from 7 up; for example, 0x6400 >> 7 gives 200 A.
        const int current = ((w0 & 1) << 9) | (w1 >> 7);
        EXPECT_TRUE(current == 50 || current == 100 || current == 200) << current;
        const int minute = ((w1 & 1) << 5) | (w2 >> 11);
        const int hour = (w2 >> 6) & 0x1F;
        EXPECT_EQ(hour * 60 + minute, 14 * 60 + 53 + 7 * slot);  // 21, 14, 7 minutes before 15:14
        // Day of the month, 24, matching the start date.
        EXPECT_EQ((w2 >> 1) & 0x1F, 24);
        EXPECT_EQ(((w3 >> 8) & 0x1F) + 5, 13);
    }
    // The first cell of slot 3, at 110 + 4 x 3 = 122, is still empty.
    EXPECT_EQ(line.Read16(122), 0);
}

// Five pulses 10 s apart, each read at its end. Every raw resistance must lie within 2 %, which is
// 200 of 10000, and at least two must differ.
TEST(SimInstrument, SpreadVariesTheResistanceWithinItsBounds) {
    InstrumentConfig config = Config();
    config.resistanceMilliOhm = 10.0;
    config.spreadPercent = 2.0;
    Line line(config);
    std::set<int> values;
    for (int pulse = 0; pulse < 5; ++pulse) {
        line.now = pulse * 10s;
        EXPECT_EQ(line.Ask("A0", 0), kAck);
        line.now += 5s;
        // The filed record sits in the slot before the pointer, or in slot 99 when the pointer has
        // wrapped to 0.
        const int slot = line.Read16(31) == 0 ? 99 : line.Read16(31) - 1;
        const int raw = line.Read16(110 + 4 * slot) >> 2 | (line.Read16(111 + 4 * slot) & 0x7E)
                                                               << 13;
        EXPECT_NEAR(raw, 10000, 200);
        values.insert(raw);
    }
    EXPECT_GT(values.size(), 1u);
}

// With answersTc off, TC gets no reply at all rather than the error line, and the next frame is
// answered normally.
TEST(SimInstrument, TcUnansweredWhenAsked) {
    InstrumentConfig config = Config();
    config.answersTc = false;
    Line line(config);
    EXPECT_EQ(line.Ask("TC", 0), "");
    EXPECT_EQ(line.Ask("TB", 0), Data16("TB", 0));
}

}  // namespace
}  // namespace brantor::sim
