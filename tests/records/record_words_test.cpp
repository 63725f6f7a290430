/*
 * Tests the pure functions behind a stored record: decoding its four words into fields, judging
 * whether a slot is unused, formatting value, date and time, and placing a slot in memory. The
 * variant flag separates instruments at 9600 from those at 115200, which differ in year offset (5
 * against 13), value formats and slot layout, so most cases run for both.
 */
#include <gtest/gtest.h>

#include "records/record_words.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

// The worked example of an instrument at 115200 baud: 1.234 milliohm at 200 A, 24 December 2013,
// 15:15.
constexpr RecordWords kExample{0x134A, 0x6400, 0x7BF1, 0x8000};

TEST(DecodeRecord, TheWorkedExampleInBothVariants) {
    // The same words decode to the same fields in both variants except the year, which is offset
    // by 13 at 115200 and by 5 at 9600.
    for (const auto& [variant9600, year] : {std::pair{false, 13}, std::pair{true, 5}}) {
        SCOPED_TRACE(variant9600);
        const RecordFields fields = DecodeRecord(kExample, variant9600);
        EXPECT_EQ(fields, (RecordFields{true, 1234, 200, 15, 15, 24, 12, year}));
        EXPECT_FALSE(IsEmpty(fields, variant9600));
    }
}

TEST(DecodeRecord, EveryBitLandsInItsField) {
    struct Case {
        const char* what;
        RecordWords words;
        RecordFields fields;  // variant 115200: year offset 13
    };
    // Each case sets one field's bits to all ones, including fields that cross a word boundary, so
    // a wrong shift or mask shows up as a wrong value or a neighbouring field set: 1048575 is
    // twenty bits of ones, 1023 ten, month 15 four, and year 44 is 31 plus the offset 13.
    const Case cases[] = {
        {"R at its largest", {0xFFFC, 0x007E, 0, 0}, {false, 1048575, 0, 0, 0, 0, 0, 13}},
        {"current bit 9 in w0", {0x0001, 0xFF80, 0, 0}, {false, 0, 1023, 0, 0, 0, 0, 13}},
        {"minute bit 5 in w1", {0, 0x0001, 0xF800, 0}, {false, 0, 0, 63, 0, 0, 0, 13}},
        {"hour and day", {0, 0, 0x07FE, 0}, {false, 0, 0, 0, 31, 31, 0, 13}},
        {"month bit 3 in w2, year bits", {0, 0, 0x0001, 0xFFFF}, {false, 0, 0, 0, 0, 0, 15, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeRecord(c.words, false), c.fields);
    }
}

TEST(DecodeRecord, AnAllZeroSlotIsEmpty) {
    // An all-zero slot decodes to the year offset alone, which is what EmptySum returns, and
    // formats to each variant's blank value.
    for (const auto& [variant9600, date, value] :
         {std::tuple{false, "00.00.13", "0.00"}, std::tuple{true, "00.00.05", ".0"}}) {
        SCOPED_TRACE(variant9600);
        const RecordFields fields = DecodeRecord({0, 0, 0, 0}, variant9600);
        EXPECT_TRUE(IsEmpty(fields, variant9600));
        EXPECT_EQ(EmptySum(variant9600), variant9600 ? 5 : 13);
        EXPECT_EQ(ValueText(fields.raw, fields.milliOhm, variant9600), value);
        EXPECT_EQ(DateText(fields.day, fields.month, fields.year, false), date);
        EXPECT_EQ(TimeText(fields.hour, fields.minute, false), "00:00");
    }
    // Only month, minute, year and current count.
    EXPECT_TRUE(IsEmpty(DecodeRecord({0x0012, 0, 0x07FE, 0}, false), false));
}

TEST(ValueText, ByUnitRangeAndVariant) {
    struct Case {
        std::uint32_t raw;
        bool milliOhm;
        bool variant9600;
        const char* text;
    };
    // At 115200, milliohms are divided by 1000, with three decimals below 10000, two below 100000
    // and one below 1000000, and "----" from 1000000 on; microohms are divided by 100, so 12346
    // rounds to "123.5". At 9600, microohms are divided by 10, so 12345 gives "1234.5". A leading
    // zero is dropped, so 500 milliohm gives ".500".
    const Case cases[] = {
        {1234, true, false, "1.234"},   {9999, true, false, "9.999"},
        {10000, true, false, "10.00"},  {99999, true, true, "100.00"},
        {100000, true, false, "100.0"}, {999999, true, false, "1000.0"},
        {1000000, true, false, "----"}, {1048575, true, true, "----"},
        {12346, false, false, "123.5"}, {9999, false, false, "99.99"},
        {10000, false, false, "100.0"}, {12345, false, true, "1234.5"},
        {5, false, true, ".5"},         {500, true, false, ".500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(ValueText(c.raw, c.milliOhm, c.variant9600), c.text);
    }
}

TEST(TimeAndDateText, TwentyFourAndTwelveHours) {
    struct Case {
        int hour;
        int minute;
        const char* twentyFour;
        const char* twelve;
    };
    // In twelve-hour form hour 0 becomes 12am and hour 12 becomes 12pm, while hours 13 to 23 drop
    // by twelve.
    const Case cases[] = {
        {15, 15, "15:15", "03:15pm"}, {0, 7, "00:07", "12:07am"},  {9, 30, "09:30", "09:30am"},
        {12, 7, "12:07", "12:07pm"},  {12, 0, "12:00", "12:00pm"}, {23, 7, "23:07", "11:07pm"},
        {11, 59, "11:59", "11:59am"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeText(c.hour, c.minute, false), c.twentyFour);
        EXPECT_EQ(TimeText(c.hour, c.minute, true), c.twelve);
    }
    // The date flag puts the month before the day; every part has two digits.
    EXPECT_EQ(DateText(24, 12, 13, false), "24.12.13");
    EXPECT_EQ(DateText(24, 12, 13, true), "12.24.13");
    EXPECT_EQ(DateText(3, 4, 5, false), "03.04.05");
}

TEST(SlotAddresses, ByVariant) {
    // A slot takes four consecutive cells at 9600 and two at 115200; slot 5 starts at 130 or 120
    // and slot 99 ends at 509 or 309, all of which fit a start of 110 plus the slot times the cell
    // count.
    EXPECT_EQ(SlotAddresses(5, true), (std::vector<int>{130, 131, 132, 133}));
    EXPECT_EQ(SlotAddresses(5, false), (std::vector<int>{120, 121}));
    EXPECT_EQ(SlotAddresses(99, true).back(), 509);
    EXPECT_EQ(SlotAddresses(99, false).back(), 309);
}

TEST(DemoValueText, ByMagnitudeAndTheDecodedTextBelowOne) {
    // One decimal from 100 up, two from 10, three from 1; below one the given decoded text is
    // returned unchanged.
    EXPECT_EQ(DemoValueText(300, ".0"), "300.0");
    EXPECT_EQ(DemoValueText(100, ".0"), "100.0");
    EXPECT_EQ(DemoValueText(12.5, ".0"), "12.50");
    EXPECT_EQ(DemoValueText(1.0, ".0"), "1.000");
    EXPECT_EQ(DemoValueText(0.25, ".0"), ".0");
}

}  // namespace
}  // namespace brantor::records
