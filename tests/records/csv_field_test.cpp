// The one rule by which the program's CSV files quote a field.

#include <gtest/gtest.h>

#include <utility>

#include "records/csv_field.h"

namespace brantor::records {
namespace {

TEST(CsvField, QuotedOnlyWhereASpreadsheetNeedsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.234", "1.234"},       {"", ""},
        {"a,b", "a,b"},  // a comma separates nothing here
        {"a;b", "\"a;b\""},       {"5\" rod", "\"5\"\" rod\""},
        {"\"", "\"\"\"\""},       {"two\r\nlines", "\"two\r\nlines\""},
        {"line\n", "\"line\n\""},
    };
    for (const auto& [text, field] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CsvField(QString::fromUtf8(text)), QString::fromUtf8(field));
    }
}

}  // namespace
}  // namespace brantor::records
