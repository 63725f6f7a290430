#include <gtest/gtest.h>

#include "platform/numeric_input.h"

namespace brantor {
namespace {

TEST(IsNumber, AcceptsSignedDecimalsWithBlanksAndRefusesLetters) {
    const QLocale english(QLocale::English);
    const std::pair<QString, bool> cases[] = {
        {QString(), false}, {"", false},    {"   ", false},  {" 12 ", true},
        {"-3", true},       {"+4.5", true}, {"abc", false},  {"12a", false},
        {"inf", false},     {"nan", false}, {"0.001", true}, {"1e3", true},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(platform::IsNumber(text, english), expected);
    }
}

TEST(IsNumber, TheLocaleDecidesTheDecimalSeparator) {
    EXPECT_TRUE(platform::IsNumber("2,5", QLocale(QLocale::German)));
    EXPECT_EQ(platform::ClampToRange("2,5", 0, 10, QLocale(QLocale::German)), 2.5);
    EXPECT_EQ(platform::ClampToRange("2.5", 0, 10, QLocale(QLocale::English)), 2.5);
}

TEST(ClampToRange, LimitsOrTakesTheMidpoint) {
    const QLocale english(QLocale::English);
    struct Case {
        QString text;
        double minimum;
        double maximum;
        double expected;
    };
    const Case cases[] = {
        {"abc", 5, 600, 302.5}, {"abc", 0, 999.9, 499.95}, {"700", 5, 600, 600}, {"-3", 5, 600, 5},
        {"250", 5, 600, 250},   {"", 5, 600, 302.5},       {" 5 ", 5, 600, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_DOUBLE_EQ(platform::ClampToRange(c.text, c.minimum, c.maximum, english), c.expected);
    }
}

}  // namespace
}  // namespace brantor
