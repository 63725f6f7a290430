#include <gtest/gtest.h>

#include "sim_frames.h"
#include "wire_format.h"

namespace brantor::sim {
namespace {

// Refused lines leave parameter at 0, and it is never compared.
struct FrameCase {
    std::string line;
    std::optional<std::string> code;  // nullopt: refused
    std::uint32_t parameter = 0;
};

TEST(SimWireFormat, ParsesTheWorkedExamplesAndRefusesBrokenFrames) {
    // The checksum is 256 minus the byte sum of code and digits, mod 256. For "TB0000": 84 + 66 +
    // 4 × 48 = 342, and 342 mod 256 = 86, so 256 − 86 = 170 = AA.
    const FrameCase cases[] = {
        {":TB0000AA\r\n", "TB", 0},
        {":T00022B8\r\n", "T0", 34},
        {":T300000000F9\r\n", "T3", 0},
        {":A100C8B3\r\n", "A1", 200},
        {testing::Request("T3", 0xFFFFFFFE), "T3", 0xFFFFFFFE},
        {":TB0000AB\r\n", std::nullopt},      // checksum off by one
        {":TB0000aa\r\n", std::nullopt},      // lower-case checksum
        {":A100c8B3\r\n", std::nullopt},      // lower-case digit
        {":T30000F9\r\n", std::nullopt},      // "T3" with four digits
        {":TB00000000F9\r\n", std::nullopt},  // eight digits for another code
        {":TB0000AA\n", std::nullopt},        // no carriage return
        {":TB0000AA\r\n\r\n", std::nullopt},
        {":\r\n", std::nullopt},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<Frame> frame = ParseFrame(c.line);
        ASSERT_EQ(frame.has_value(), c.code.has_value());
        if (!frame) continue;
        EXPECT_EQ(frame->code, *c.code);
        EXPECT_EQ(frame->parameter, c.parameter);
    }
}

TEST(SimWireFormat, DataLinesCarryTheCodeAndAValidChecksum) {
    // "T90153" also sums to 342, hence the checksum AA.
    EXPECT_EQ(DataLine16("T9", 339), "!T90153AA\r\n");  // the example data line
    EXPECT_EQ(DataLine16("TB", 0xFFFF) + std::string(kAcknowledgement),
              testing::Data16("TB", 0xFFFF));
    EXPECT_EQ(DataLine32("T4", 0x80000000) + std::string(kAcknowledgement),
              testing::Data32("T4", 0x80000000));
}

TEST(SimWireFormat, FixedLinesAreThoseOfTheWire) {
    EXPECT_EQ(kAcknowledgement, ":RETORE2F\r\n");
    EXPECT_EQ(kErrorLine, ":Fehler4A\r\n");
}

}  // namespace
}  // namespace brantor::sim
