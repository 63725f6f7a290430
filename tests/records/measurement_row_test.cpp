// The measurement row by name.

#include <gtest/gtest.h>

#include "records/measurement_row.h"
#include "support/qt_printers.h"

namespace brantor::records {
namespace {

// Every field is reached by its name, and the row's texts are in the order of the enumeration.
TEST(MeasurementFields, EachNamesItsOwnText) {
    MeasurementRow row;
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
    const QStringList texts = TextsOf(row);
    ASSERT_EQ(texts.size(), kMeasurementFields);
    for (int field = 0; field < kMeasurementFields; ++field)
        EXPECT_EQ(texts[field], QString::number(field));
    const MeasurementRow& same = row;
    EXPECT_EQ(&same[MeasurementField::Hold], &row.hold);
}

}  // namespace
}  // namespace brantor::records
