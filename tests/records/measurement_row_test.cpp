// The measurement row by name: its fields and what its texts say as numbers.

#include <gtest/gtest.h>

#include "records/measurement_row.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

// A row with the texts ReadingOf reads; the others empty.
struct Texts {
    // Each text defaults to empty. A test's braced list therefore fills point, value, unit,
    // current, alpha and temperature in that order and leaves the rest empty.
    QString point{};
    QString value{};
    QString unit{};
    QString current{};
    QString alpha{};
    QString temperature{};
};

// Copies the six texts into a default MeasurementRow; every other field keeps its default.
MeasurementRow RowOf(const Texts& texts) {
    MeasurementRow row;
    row.point = texts.point;
    row.value = texts.value;
    row.unit = texts.unit;
    row.current = texts.current;
    row.alpha = texts.alpha;
    row.temperature = texts.temperature;
    return row;
}

// Two optionals match when both are empty, or both are set and nearly equal under
// EXPECT_DOUBLE_EQ. The ASSERT returns early on a mismatch, so *expected is never read when it is
// unset.
void ExpectSameNumber(const std::optional<double>& read, const std::optional<double>& expected,
                      const char* what) {
    ASSERT_EQ(read.has_value(), expected.has_value()) << what;
    if (read) {
        EXPECT_DOUBLE_EQ(*read, *expected) << what;
    }
}

TEST(RowReading, WorkedOutFromTheExactTexts) {
    struct Case {
        const char* what;
        Texts texts;
        RowReading expected;
    };
    // The expected values are worked out by hand. At 20 °C the value is the reading divided by 1 +
    // alpha·(temperature − 20). For 30 °C that is 38.6 / 1.038, and for 25 °C it is 42.5 /
    // 1.01965. With alpha 1 at −10 °C the divisor is −29, so there is no value. valueDecimals
    // counts the digits after the separator, 2 for "38.60". Milli-ohm is scaled by 1000, so 1.234
    // becomes 1234. Only exactly four dashes mean over range.
    const Case cases[] = {
        {"a fetched row",
         {"Mp:3 ", "38.60", "uOhm", "200", "0.00380", "30.0"},
         {.microOhm = 38.6,
          .valueDecimals = 2,
          .current = 200,
          .alpha = 0.0038,
          .temperature = 30,
          .microOhmAt20 = 38.6 / 1.038,
          .pointNamed = false}},
        {"milli-ohm in micro-ohm",
         {"L1", "1.234", "mOhm", "150"},
         {.microOhm = 1234, .milliOhm = true, .valueDecimals = 3, .current = 150}},
        {"the unit in another case, blanks around it",
         {"L1", "1.5", " MOHM "},
         {.microOhm = 1500, .milliOhm = true, .valueDecimals = 1}},
        {"a unit that is not milli-ohm is micro-ohm", {"L1", "7", "Ohm"}, {.microOhm = 7}},
        {"over range",
         {"Mpi:37 ", "----", "mOhm", "0"},
         {.overRange = true, .milliOhm = true, .current = 0, .pointNamed = false}},
        {"a dash more is no over range, and no number", {"L1", "-----", "uOhm"}, {}},
        {"the blanks of a file's zones",
         {"Mp:3      ", " 42.50        ", "uOhm          ", "200          ", "0.00380      ",
          "20.0         "},
         {.microOhm = 42.5,
          .valueDecimals = 2,
          .current = 200,
          .alpha = 0.0038,
          .temperature = 20,
          .microOhmAt20 = 42.5,
          .pointNamed = false}},
        {"commas typed into a file on a German system",
         {"L2", "42,5", "uOhm", "199,8", "0,00393", "25,0"},
         {.microOhm = 42.5,
          .valueDecimals = 1,
          .current = 199.8,
          .alpha = 0.00393,
          .temperature = 25,
          .microOhmAt20 = 42.5 / (1 + 0.00393 * 5)}},
        {"thousands separators make no numbers",
         {"L1", "1,234.5", "uOhm", "1.000,0"},
         {.valueDecimals = 1}},
        {"the clamp's placeholder and texts that are no numbers",
         {"L1", "x", "uOhm", "-", "n/a", "warm"},
         {}},
        {"no temperature: no value at 20 °C",
         {"L1", "100", "uOhm", "200", "0.00380", ""},
         {.microOhm = 100, .current = 200, .alpha = 0.0038}},
        {"a divisor of zero or less: no value at 20 °C",
         {"L1", "100", "uOhm", "", "1", "-10"},
         {.microOhm = 100, .alpha = 1, .temperature = -10}},
        {"a point the operator named like the numbering", {"Mp:2 a", "1", "uOhm"}, {.microOhm = 1}},
        {"the numbering without a number is a name", {"Mp:"}, {}},
        // An empty point is nobody's numbering: the point of its own that it always was.
        {"an empty row", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each field is compared on its own, so one wrong field does not hide the others. The
        // optional numbers go through ExpectSameNumber.
        const RowReading read = ReadingOf(RowOf(c.texts));
        ExpectSameNumber(read.microOhm, c.expected.microOhm, "micro-ohm");
        EXPECT_EQ(read.overRange, c.expected.overRange);
        EXPECT_EQ(read.milliOhm, c.expected.milliOhm);
        EXPECT_EQ(read.valueDecimals, c.expected.valueDecimals);
        ExpectSameNumber(read.current, c.expected.current, "current");
        ExpectSameNumber(read.alpha, c.expected.alpha, "alpha");
        ExpectSameNumber(read.temperature, c.expected.temperature, "temperature");
        ExpectSameNumber(read.microOhmAt20, c.expected.microOhmAt20, "at 20 °C");
        EXPECT_EQ(read.pointNamed, c.expected.pointNamed);
    }
}

TEST(RowReading, TheRulesForThePointAndTheUnit) {
    struct Case {
        const char* point;
        bool unnamed;
    };
    // An unnamed point is "Mp:" or "Mpi:" followed by digits, with blanks allowed around it. The
    // prefix is case-sensitive, so "mp:3" is a name, and text after the digits, as in "Mp:2 a",
    // also makes it a name.
    for (const Case& c : {Case{"Mp:7 ", true}, Case{"Mpi:3 ", true}, Case{"Mp:12      ", true},
                          Case{" Mpi:0", true}, Case{"Mp:2 a", false}, Case{"mp:3", false},
                          Case{"Mpx:3", false}, Case{"L1", false}, Case{"", false}}) {
        EXPECT_EQ(IsUnnamedPoint(c.point), c.unnamed) << c.point;
    }
    // Milli-ohm is recognised in any letter case once the surrounding blanks are dropped.
    for (const char* unit : {"mOhm", "MOHM", "mohm", " mOhm          "})
        EXPECT_TRUE(IsMilliOhm(unit)) << unit;
    // A blank inside the unit, as in "m Ohm", or any other unit counts as micro-ohm.
    for (const char* unit : {"uOhm", "µOhm", "Ohm", "m Ohm", ""})
        EXPECT_FALSE(IsMilliOhm(unit)) << unit;
}

// Every field is reached by its name, and the row's texts are in the order of the enumeration.
TEST(MeasurementFields, EachNamesItsOwnText) {
    MeasurementRow row;
    // Each field gets its enumerator's number as its text. The checks below then show which member
    // each enumerator reaches: point is 0, value 3, unit 4, and so on up to serial 17 and comment
    // 18.
    for (const MeasurementField field : kAllMeasurementFields)
        row[field] = QString::number(static_cast<int>(field));
    EXPECT_EQ(row.point, "0");
    EXPECT_EQ(row.value, "3");
    EXPECT_EQ(row.unit, "4");
    EXPECT_EQ(row.current, "6");
    EXPECT_EQ(row.alpha, "9");
    EXPECT_EQ(row.temperature, "10");
    EXPECT_EQ(row.voltageEut, "11");
    EXPECT_EQ(row.serial, "17");
    EXPECT_EQ(row.comment, "18");
    // TextsOf lists kMeasurementFields texts in enumeration order, so entry i must read as i.
    const QStringList texts = TextsOf(row);
    ASSERT_EQ(texts.size(), kMeasurementFields);
    for (int field = 0; field < kMeasurementFields; ++field)
        EXPECT_EQ(texts[field], QString::number(field));
    const MeasurementRow& same = row;
    // The const operator[] hands back the member itself, with the same address as row.hold, not a
    // copy.
    EXPECT_EQ(&same[MeasurementField::Hold], &row.hold);
}

}  // namespace
}  // namespace brantor::records
