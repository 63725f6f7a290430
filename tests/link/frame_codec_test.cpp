/*
 * Pins the byte-level protocol: the frames built for the instrument, the checksum they carry, how
 * long each command's reply is and how long to wait for it, how 16- and 32-bit data replies
 * decode, and how ReplyCollector gathers a reply from the chunks a serial line delivers. Line16
 * and Line32 build data lines with a correct checksum. kAck is appended after them because the
 * expected lengths count the data line together with the acknowledgement line that follows it.
 */
#include <gtest/gtest.h>

#include "link/command_catalogue.h"
#include "link/frame_codec.h"
#include "link/reply_collector.h"

namespace brantor {
namespace {

using link::BuildFrame;

struct FrameCase {
    const char* code;
    std::int32_t parameter;
    const char* frame;  // without the line end
};

TEST(BuildFrame, MatchesTheWireFormat) {
    // For ":TB0000AA" the characters after ':' sum to 342, 342 mod 256 = 0x56, and the frame ends
    // with 0x100 - 0x56 = 0xAA.
    const FrameCase cases[] = {
        {"TB", 0, ":TB0000AA"},
        {"T0", 34, ":T00022B8"},
        {"T3", 0, ":T300000000F9"},
        {"A1", 200, ":A100C8B3"},
        {"T1", 65536, ":T10000BB"},   // bits above 15 are dropped
        {"T1", -1, ":T1FFFF63"},      // two's complement, low 16 bits
        {"T3", -1, ":T3FFFFFFFF49"},  // all 32 bits for T3
        {"T3", 0x12345678, ":T312345678D5"},
        {"T1", 0x0A, ":T1000AAA"},    // upper-case digits
        {"~~", 0x2FFF, ":~~2FFF00"},  // code and digits sum to 512: checksum 00
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.frame);
        // Every frame ends with CR LF, added here and not in the cases.
        EXPECT_EQ(BuildFrame(c.code, c.parameter), QByteArray(c.frame) + "\r\n");
    }
}

TEST(FrameChecksum, SumsFromTheSecondCharacterModulo256) {
    // The ':' at index 0 is skipped, so ":" alone sums to 0.
    EXPECT_EQ(link::FrameChecksum(":TB0000"), 0x56);
    EXPECT_EQ(link::FrameChecksum(":"), 0);
    EXPECT_EQ(link::FrameChecksum("!T9015"), (84 + 57 + 48 + 49 + 53) & 0xFF);
    EXPECT_EQ(link::FrameChecksum("\xFF\xFF\xFF"), (255 + 255) & 0xFF);  // characters are unsigned
}

TEST(ExpectedReplyLength, FollowsTheCodeAlone) {
    // Lengths in characters: the acknowledgement is 11; a 16-bit data line ('!', two characters,
    // four digits, checksum, CR LF) adds 11 for 22; a 32-bit one with eight digits adds 15 for 26.
    const std::pair<const char*, int> cases[] = {
        {"T4", 26}, {"B0", 22}, {"B5", 22}, {"BZ", 22}, {"TA", 22}, {"TB", 22}, {"TC", 22},
        {"TD", 22}, {"TE", 22}, {"TF", 22}, {"T9", 22}, {"T2", 22}, {"A0", 11}, {"A1", 11},
        {"A2", 11}, {"A3", 11}, {"T0", 11}, {"T1", 11}, {"T3", 11}, {"T7", 11}, {"T8", 11},
    };
    for (const auto& [code, length] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(link::ExpectedReplyLength(code), length);
    }
}

TEST(HexDigitAt, ReadsDigitsAndLettersWithoutRejectingOthers) {
    // Positions start at 1. Digits read as their value and other characters as their code minus
    // 55: 'A' (65) gives 10, 'a' (97) 42, 'G' (71) 16.
    EXPECT_EQ(link::HexDigitAt("09AF", 1), 0);
    EXPECT_EQ(link::HexDigitAt("09AF", 2), 9);
    EXPECT_EQ(link::HexDigitAt("09AF", 3), 10);
    EXPECT_EQ(link::HexDigitAt("09AF", 4), 15);
    EXPECT_EQ(link::HexDigitAt("a", 1), 42);  // lower case is not a digit here
    EXPECT_EQ(link::HexDigitAt("G", 1), 16);
}

// Builds '!' + filler + digits + two upper-case hex checksum digits + CR LF; the checksum's value
// plus the sum of the characters after '!' is a multiple of 256.
QByteArray Line16(const char* digits, const char* filler = "xx") {
    QByteArray body = QByteArray("!") + filler + digits;
    unsigned sum = 0;
    for (qsizetype i = 1; i < body.size(); ++i) sum += static_cast<unsigned char>(body[i]);
    return body +
           QByteArray::number((256 - (sum & 0xFF)) % 256, 16).toUpper().rightJustified(2, '0') +
           "\r\n";
}

// The eleven-character acknowledgement line that follows every data line.
const QByteArray kAck = ":RETORE2F\r\n";

TEST(DecodeReply16, ReadsSignedValues) {
    // Four digits read as a signed 16-bit value: from 8000 on, 65536 is subtracted, so FF38
    // (65336) is -200.
    const std::pair<const char*, int> cases[] = {
        {"0000", 0}, {"0153", 339}, {"7FFF", 32767}, {"8000", -32768}, {"FFFF", -1}, {"FF38", -200},
    };
    for (const auto& [digits, value] : cases) {
        SCOPED_TRACE(digits);
        const link::Reply16 reply = link::DecodeReply16(Line16(digits) + kAck);
        EXPECT_TRUE(reply.valid);
        EXPECT_EQ(reply.value, value);
    }
}

TEST(DecodeReply16, WorkedExampleFromTheInstrument) {
    // "T9" fills the two characters after '!', and the checksum AA balances the sum 342 of
    // "T90153".
    const link::Reply16 reply = link::DecodeReply16("!T90153AA\r\n" + kAck);
    EXPECT_TRUE(reply.valid);
    EXPECT_EQ(reply.value, 339);
}

TEST(DecodeReply16, Failures) {
    struct Case {
        const char* name;
        QByteArray reply;
        int value;  // what is left behind
    };
    QByteArray badChecksum = Line16("0153");
    // Index 7 is the first checksum digit, so flipping it leaves the value digits intact.
    badChecksum[7] = badChecksum[7] == '0' ? '1' : '0';
    QByteArray noBang = Line16("0153");
    noBang[0] = '#';
    // A 16-bit reply needs 22 characters; 11 + 10 = 21 is too short and leaves 0, while a bad
    // checksum fails after the value has been read.
    const Case cases[] = {
        {"too short", Line16("0153") + kAck.left(10), 0},
        {"no exclamation mark", noBang + kAck, 0},
        {"bad checksum keeps the unchecked value", badChecksum + kAck, 339},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const link::Reply16 reply = link::DecodeReply16(c.reply);
        EXPECT_FALSE(reply.valid);
        EXPECT_EQ(reply.value, c.value);
    }
}

TEST(DecodeReply16, LowerCaseDigitsAreReadByTheirCharacterCodes) {
    // 'f' counts as 47: the instrument never sends it, and the checksum still covers it
    const link::Reply16 reply = link::DecodeReply16(Line16("00ff") + kAck);
    EXPECT_TRUE(reply.valid);
    EXPECT_EQ(reply.value, 47 * 16 + 47);
}

TEST(DecodeReply16, IgnoresExtraLeadingCharacters) {
    // The stray character makes the reply 23 characters long, one more than needed, and it still
    // decodes.
    const link::Reply16 reply = link::DecodeReply16("Z" + Line16("0022") + kAck);
    EXPECT_TRUE(reply.valid);
    EXPECT_EQ(reply.value, 34);
}

// Like Line16 with "xx" fixed and eight digits, so the checksum sits at indexes 11 and 12.
QByteArray Line32(const char* digits) {
    QByteArray body = QByteArray("!xx") + digits;
    unsigned sum = 0;
    for (qsizetype i = 1; i < body.size(); ++i) sum += static_cast<unsigned char>(body[i]);
    return body +
           QByteArray::number((256 - (sum & 0xFF)) % 256, 16).toUpper().rightJustified(2, '0') +
           "\r\n";
}

TEST(DecodeReply32, ReadsValueAndHalves) {
    struct Case {
        const char* digits;
        std::int32_t value;
        int high;
        int low;
    };
    // high and low are the upper and lower 16 bits read unsigned, while value is the signed 32-bit
    // number: "80000000" gives high 32768 and value -2147483648.
    const Case cases[] = {
        {"00000000", 0, 0, 0},
        {"0001FFFF", 131071, 1, 65535},
        {"7FFFFFFF", 2147483647, 32767, 65535},
        {"80000000", -2147483647 - 1, 32768, 0},
        {"FFFFFFFE", -2, 65535, 65534},
        {"C0000001", -1073741823, 49152, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        const link::Reply32 reply = link::DecodeReply32(Line32(c.digits) + kAck);
        EXPECT_TRUE(reply.valid);
        EXPECT_TRUE(reply.hasHalves);
        EXPECT_EQ(reply.value, c.value);
        EXPECT_EQ(reply.high, c.high);
        EXPECT_EQ(reply.low, c.low);
    }
}

TEST(DecodeReply32, Failures) {
    const link::Reply32 tooShort = link::DecodeReply32(Line32("00000001") + kAck.left(10));
    EXPECT_FALSE(tooShort.valid);
    EXPECT_FALSE(tooShort.hasHalves);
    EXPECT_EQ(tooShort.value, 0);

    QByteArray bad = Line32("00010002");
    // Index 12 is the second checksum digit; 0x00010002 = 65538 and its halves 1 and 2 are still
    // read.
    bad[12] = bad[12] == '0' ? '1' : '0';
    const link::Reply32 badChecksum = link::DecodeReply32(bad + kAck);
    EXPECT_FALSE(badChecksum.valid);
    EXPECT_EQ(badChecksum.value, 65538);
    EXPECT_EQ(badChecksum.high, 1);
    EXPECT_EQ(badChecksum.low, 2);
}

// Characters far beyond the hex digits (0xFF reads as 200) must not overflow the sum: this runs
// clean under UBSan, and the lines are refused.
TEST(DecodeReply, HighCharactersAreRefusedWithoutOverflow) {
    const QByteArray ack = ":RETORE2F\r\n";
    // The lines have the lengths of a 16- and a 32-bit data line, 11 and 15 characters, so length
    // is not what refuses them.
    const QByteArray line16 = "!" + QByteArray(8, '\xFF') + "\r\n";
    const QByteArray line32 = "!" + QByteArray(12, '\xFF') + "\r\n";
    EXPECT_FALSE(link::DecodeReply16(line16 + ack).valid);
    const link::Reply32 reply = link::DecodeReply32(line32 + ack);
    EXPECT_FALSE(reply.valid);
    // Halves are reported even for a refused 32-bit line, and each stays within 16 bits.
    EXPECT_TRUE(reply.hasHalves);
    EXPECT_GE(reply.high, 0);
    EXPECT_LE(reply.high, 65535);
}

TEST(ReplyClass, TimeOutsAndClasses) {
    using link::ReplyClass;
    EXPECT_EQ(link::ReplyClassOf("T4"), ReplyClass::Data32);
    EXPECT_EQ(link::ReplyClassOf("B3"), ReplyClass::Data16);
    EXPECT_EQ(link::ReplyClassOf("T8"), ReplyClass::Plain);
    // The A codes get 2500 ms per try, the other codes shown 500 ms.
    EXPECT_EQ(link::ReplyTimeout("A0").count(), 2500);
    EXPECT_EQ(link::ReplyTimeout("A3").count(), 2500);
    EXPECT_EQ(link::ReplyTimeout("TB").count(), 500);
    EXPECT_EQ(link::ReplyTimeout("B0").count(), 500);
}

TEST(CombineHalves, JoinsSignedHalves) {
    struct Case {
        int high;
        int low;
        std::int32_t value;
    };
    // clang-format off
    const Case cases[] = {
        {-1, -200, -200},       // FFFF FF38: -2.00 mV
        {0, -1, 65535},         // a negative low half is made unsigned
        {1, 0, 65536},
        {32767, -1, 2147483647},
        {-32768, 0, -2147483647 - 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.high << " " << c.low);
        // The low half contributes its lower 16 bits and the high half the upper ones: -1 and -200
        // become FFFF FF38.
        EXPECT_EQ(link::CombineHalves(c.high, c.low), c.value);
    }
}

TEST(ReplyCollector, DropsNoiseChunksAndCompletesAtTheExpectedLength) {
    link::ReplyCollector collector(22);
    // The chunk starts with neither '!' nor ':', so it is dropped although it contains both.
    EXPECT_FALSE(collector.Feed("garbage:!"));
    EXPECT_TRUE(collector.Reply().isEmpty());
    EXPECT_FALSE(collector.Feed("!xx0001"));
    EXPECT_FALSE(collector.Feed("FF\r\n:RETORE"));
    // 7 + 11 + 9 = 27 characters reach the 22 expected, so the reply completes, and characters
    // past that length stay in it.
    EXPECT_TRUE(collector.Feed("2F\r\nextra"));
    EXPECT_EQ(collector.Reply(), "!xx0001FF\r\n:RETORE2F\r\nextra");
}

TEST(ReplyCollector, ChunkStartingWithAColonStartsTheReply) {
    link::ReplyCollector collector(11);
    // An empty chunk starts nothing.
    EXPECT_FALSE(collector.Feed(""));
    EXPECT_TRUE(collector.Feed(kAck));
    EXPECT_TRUE(collector.Complete());
}

}  // namespace
}  // namespace brantor
