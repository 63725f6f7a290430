// The trend of a test object: values in micro-ohm, the normalisation to 20 °C, series per
// measurement point and the unit of the value axis.

#include <gtest/gtest.h>

#include "records/trend.h"

namespace brantor::records {
namespace {

// A measurement row with the texts the trend reads; the others empty.
MeasurementRow Row(const QString& point, const QString& value, const QString& unit,
                   const QString& alpha = {}, const QString& temperature = {},
                   const QString& time = QStringLiteral("12:00:00")) {
    // All rows share one date, so the point labels built from these rows differ only by the time
    // passed in.
    MeasurementRow row;
    row.point = point;
    row.date = QStringLiteral("07.03.24");
    row.time = time;
    row.value = value;
    row.unit = unit;
    row.alpha = alpha;
    row.temperature = temperature;
    return row;
}

// Each case reads the row's texts into a reading, then turns it into a micro-ohm value, with
// normalisation to 20 °C switched on or off.
TEST(TrendValues, ReadFromTheRowsTexts) {
    struct Case {
        const char* what;
        MeasurementRow row;
        bool normalise;
        std::optional<RowValue> expected;
    };
    // 100 / (1 + 0.0038 * 10) = 96.339...
    const double r20 = 100 / 1.038;
    // Units are scaled to micro-ohm, so 0.3000 mOhm gives 300. Blanks are trimmed and a decimal
    // comma is read as a point. An empty text or "-----" gives no value. Normalising divides by 1
    // + alpha·(T − 20). It applies only with the switch on and both texts present; otherwise the
    // value stays raw. Alpha 1 at −10 °C gives 1 + 1·(−30) = −29, so that value stays raw. At 20
    // °C the divisor is 1, but the value still counts as normalised.
    const Case cases[] = {
        {"micro-ohm as written", Row("Mp:1 ", "100.0", "uOhm"), false, RowValue{100, false}},
        {"milli-ohm in micro-ohm", Row("Mp:1 ", "0.3000", "mOhm"), false, RowValue{300, false}},
        {"blanks of a profile file", Row("L1", " 42.50        ", "uOhm          "), false,
         RowValue{42.5, false}},
        {"a comma typed on a German system", Row("L1", "42,5", "uOhm"), false,
         RowValue{42.5, false}},
        {"no value", Row("L1", "", "uOhm"), false, std::nullopt},
        {"an overrange text", Row("L1", "-----", "uOhm"), false, std::nullopt},
        {"normalised with alpha 0.00380 at 30 °C", Row("L1", "100", "uOhm", "0.00380", "30.0"),
         true, RowValue{r20, true}},
        {"the switch off leaves it raw", Row("L1", "100", "uOhm", "0.00380", "30.0"), false,
         RowValue{100, false}},
        {"at 20 °C nothing changes", Row("L1", "100", "uOhm", "0.00380", "20.0"), true,
         RowValue{100, true}},
        {"no temperature: raw", Row("L1", "100", "uOhm", "0.00380", ""), true,
         RowValue{100, false}},
        {"no coefficient (a readout row): raw", Row("Mpi:3 ", "100", "uOhm", "", "30.0"), true,
         RowValue{100, false}},
        {"a divisor of zero or less: raw", Row("L1", "100", "uOhm", "1", "-10"), true,
         RowValue{100, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RowValue> value = ValueOf(ReadingOf(c.row), c.normalise);
        // An ASSERT here ends the whole test on a mismatch, because the lines below dereference
        // both optionals.
        ASSERT_EQ(value.has_value(), c.expected.has_value());
        if (!value) continue;
        // DOUBLE_EQ allows the last few bits of rounding in a quotient such as 100 / 1.038.
        EXPECT_DOUBLE_EQ(value->microOhm, c.expected->microOhm);
        EXPECT_EQ(value->normalised, c.expected->normalised);
    }
}

// Rows are grouped by their trimmed point name, and the series come in order of first appearance.
// Each point's order is the row's index in the input, counting unreadable rows too.
TEST(TrendSeriesOf, OnePerPointInOrderOfMeasurement) {
    const QList<MeasurementRow> rows = {
        Row("L1", "100", "uOhm", "0.00380", "30.0", "10:00:00"),
        Row(" L2 ", "110", "uOhm", "", "", "10:01:00"),
        Row("L1", "-----", "uOhm", "", "", "10:02:00"),
        Row("L1", "0.102", "mOhm", "", "", "10:03:00"),
    };
    const QList<TrendSeries> raw = TrendOf(rows, false);
    ASSERT_EQ(raw.size(), 2);
    EXPECT_EQ(raw[0].point, "L1");
    EXPECT_EQ(raw[1].point, "L2") << "blanks around a point do not make another one";
    ASSERT_EQ(raw[0].points.size(), 2) << "the unreadable row draws no point";
    // The label is the date and the time on two lines.
    EXPECT_EQ(raw[0].points[0], (TrendPoint{0, "07.03.24\n10:00:00", {100, false}}));
    EXPECT_EQ(raw[0].points[1].order, 3) << "but keeps its place in the order";
    // 0.102 mOhm scaled to micro-ohm gives 102.
    EXPECT_DOUBLE_EQ(raw[0].points[1].value.microOhm, 102);
    EXPECT_EQ(raw[1].points, (QList<TrendPoint>{{1, "07.03.24\n10:01:00", {110, false}}}));

    const QList<TrendSeries> normalised = TrendOf(rows, true);
    // Only the first L1 row carries a coefficient and a temperature: 100 / (1 + 0.0038·10). The
    // row at index 3 has neither and stays raw.
    EXPECT_DOUBLE_EQ(normalised[0].points[0].value.microOhm, 100 / 1.038);
    EXPECT_TRUE(normalised[0].points[0].value.normalised);
    EXPECT_FALSE(normalised[0].points[1].value.normalised);

    // No rows give no series.
    EXPECT_TRUE(TrendOf({}, false).isEmpty());
}

// "Mp:1 ", "Mpi:7 " and "Mp:2 " join one series named "Mp" with three points. "Mp:2 a" forms a
// series of its own.
TEST(TrendSeriesOf, PointsNeverNamedFormOneSeries) {
    const QList<TrendSeries> series =
        TrendOf({Row("Mp:1 ", "100", "uOhm"), Row("Mpi:7 ", "101", "uOhm"),
                 Row("Mp:2 ", "102", "uOhm"), Row("Mp:2 a", "103", "uOhm")},
                false);
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0].point, "Mp");
    EXPECT_EQ(series[0].points.size(), 3);
    EXPECT_EQ(series[1].point, "Mp:2 a") << "a name the operator gave stays a point of its own";
}

// The scale keeps axis numbers below 1000. Up to 999.9 µΩ it stays in micro-ohm, 1000 switches to
// milli-ohm with factor 1e3, and 2.5e6 switches to ohm with factor 1e6.
TEST(TrendUnitOf, KeepsTheAxisNumbersShort) {
    EXPECT_EQ(UnitFor(0.5), (TrendUnit{1, "µΩ"}));
    EXPECT_EQ(UnitFor(999.9), (TrendUnit{1, "µΩ"}));
    EXPECT_EQ(UnitFor(1000), (TrendUnit{1e3, "mΩ"}));
    EXPECT_EQ(UnitFor(2.5e6), (TrendUnit{1e6, "Ω"}));
}

}  // namespace
}  // namespace brantor::records
