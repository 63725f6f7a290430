#include <gtest/gtest.h>

#include "record_words.h"

namespace brantor::sim {
namespace {

using namespace std::chrono;

// Builds a local time from calendar parts, so the cases can state their dates plainly.
constexpr local_seconds At(int y, unsigned m, unsigned d, int h, int min) {
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min};
}

TEST(SimRecordWords, WorkedExampleInBothVariants) {
    const local_seconds christmasEve = At(2013, 12, 24, 15, 15);
    const RecordFields expected{.milliOhm = true,
                                .raw = 1234,
                                .current = 200,
                                .year = 13,
                                .month = 12,
                                .day = 24,
                                .hour = 15,
                                .minute = 15};
    struct Case {
        Variant variant;
        RecordWords words;
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        {Variant::Baud115200,
         {0x134A, 0x6400, 0x7BF1, 0x8000},
         {{120, 0x134A6400}, {121, 0x7BF18000}}},
        // year 13 counts from 5 here: 8 in bits 8..12
        {Variant::Baud9600,
         {0x134A, 0x6400, 0x7BF1, 0x8800},
         {{130, 0x134A}, {131, 0x6400}, {132, 0x7BF1}, {133, 0x8800}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BaudOf(c.variant));
        // The 42 seconds are dropped, because the record keeps only whole minutes, so the fields
        // still read 15:15. Since 1234.0 µΩ is at least one milliohm, the value is stored in
        // microohms with milliOhm set.
        const RecordFields record = MeasuredRecord(1234.0, 200, christmasEve + 42s, c.variant);
        EXPECT_EQ(record, expected);
        EXPECT_EQ(EncodeRecord(record, c.variant), c.words);
        // Slot 5 gives two 32-bit cells at 115200, each holding two words (120 and 121). At 9600
        // it gives one cell per word (130 to 133).
        EXPECT_EQ(SlotCells(5, c.words, c.variant), c.cells);
    }
}

TEST(SimRecordWords, RangeAndResolutionOfTheValue) {
    struct Case {
        double microOhm;
        Variant variant;
        bool milliOhm;
        std::uint32_t raw;
    };
    const Case cases[] = {
        {999.94, Variant::Baud9600, false, 9999},     // tenths of a microohm
        {999.94, Variant::Baud115200, false, 99994},  // hundredths
        {1000.0, Variant::Baud9600, true, 1000},      // from one milliohm on: microohms
        {123456.4, Variant::Baud115200, true, 123456},
        {5e6, Variant::Baud9600, true, 1048575},  // beyond 20 bits: the largest value
    };
    // At 9600, 999.94 µΩ becomes 9999 tenths; at 115200 it becomes 99994 hundredths. At 5e6 the
    // value passes 2^20 − 1 and is clamped to 1048575.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.microOhm);
        const RecordFields record =
            MeasuredRecord(c.microOhm, 100, At(2020, 1, 1, 0, 0), c.variant);
        EXPECT_EQ(record.milliOhm, c.milliOhm);
        EXPECT_EQ(record.raw, c.raw);
    }
}

TEST(SimRecordWords, EveryFieldReachesItsBits) {
    // The largest value of each field, decoded with the formulas of the record layout.
    const RecordFields record{.milliOhm = false,
                              .raw = 0xFFFFF,
                              .current = 1023,
                              .year = 44,
                              .month = 15,
                              .day = 31,
                              .hour = 31,
                              .minute = 63};
    const RecordWords w = EncodeRecord(record, Variant::Baud115200);
    // The low 14 bits of raw sit above bit 1 of w[0], and the top 6 bits sit in bits 1..6 of w[1].
    // Shifting those bits left by 13 puts them at bits 14..19.
    EXPECT_EQ((w[0] >> 2) | ((w[1] & 0x7E) << 13), 0xFFFFF);
    // Bit 9 of the current is bit 0 of w[0], and its low 9 bits are the top of w[1].
    EXPECT_EQ(((w[0] & 1) << 9) | (w[1] >> 7), 1023);
    // Bit 1 of w[0] is the milliOhm flag. It is clear here, but set in 0x134A of the worked
    // example.
    EXPECT_EQ(w[0] & 2, 0);
    EXPECT_EQ(((w[1] & 1) << 5) | (w[2] >> 11), 63);
    EXPECT_EQ((w[2] >> 6) & 0x1F, 31);
    EXPECT_EQ((w[2] >> 1) & 0x1F, 31);
    // In the worked example, month 12 (binary 1100) is the odd low bit of 0x7BF1 followed by 100
    // in the top of 0x8000.
    EXPECT_EQ(((w[2] & 1) << 3) | (w[3] >> 13), 15);
    // At 115200 the year counts from 13, so the largest year, 44, fills the 5 bits of bits 8..12.
    EXPECT_EQ(((w[3] >> 8) & 0x1F) + 13, 44);
    EXPECT_EQ(w[3] & 0xFF, 0);
}

}  // namespace
}  // namespace brantor::sim
