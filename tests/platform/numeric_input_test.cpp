/*
 * Tests how number input reads text. ParseNumber and IsNumber run under an English and a German
 * locale, and ClampToRange turns any text into a value inside a range. Each table row gives the
 * expected result under both locales, so one text shows where the locale's decimal comma changes
 * the outcome.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/numeric_input.h"

namespace brantor {
namespace {

// German writes a decimal comma and US English a point; the point is read under both.
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

TEST(ParseNumber, ThePointAlwaysAndTheLocaleSeparatorBesideIt) {
    struct Case {
        QString text;
        std::optional<double> english;
        std::optional<double> german;
    };
    const std::nullopt_t no = std::nullopt;
    // Worked rows: 1,000 is 1 in German, where the comma is decimal, and fails in English, where a
    // comma could only group thousands. 1.000,5 fails in German too, because a point and a comma
    // never mix.
    const Case cases[] = {
        // the point, the program's own separator
        {"0.3000", 0.3, 0.3},
        {"1.000", 1, 1},
        {"12.", 12, 12},
        {".5", 0.5, 0.5},
        {".", no, no},
        {"1.2.3", no, no},
        // the comma only where the locale writes one; never both, never as thousands
        {"1,5", no, 1.5},
        {",5", no, 0.5},
        {"12,", no, 12},
        {",", no, no},
        {"1,000", no, 1},
        {"1.000,5", no, no},
        {"1,000.5", no, no},
        {"1 000", no, no},
        // exponents
        {"9e9", 9e9, 9e9},
        {"1E-3", 0.001, 0.001},
        {"2.5e+2", 250, 250},
        {"1,5e2", no, 150},
        {".5e1", 5, 5},
        {"1e", no, no},
        {"1e+", no, no},
        {"e5", no, no},
        {".e5", no, no},
        {"1e2.5", no, no},
        {"1e999", no, no},
        {"-1e999", no, no},
        // blanks and signs
        {" 12 ", 12, 12},
        {"\t-3\n", -3, -3},
        {"+4.5", 4.5, 4.5},
        {"-0.25", -0.25, -0.25},
        {"- 3", no, no},
        {"--3", no, no},
        {"+-3", no, no},
        {"3-", no, no},
        // no number at all
        {QString(), no, no},
        {"", no, no},
        {" ", no, no},
        {"abc", no, no},
        {"12a", no, no},
        {"inf", no, no},
        {"-inf", no, no},
        {"nan", no, no},
        {"0x1A", no, no},
        {"$5", no, no},
        {"5 \u20ac", no, no},
    };
    // IsNumber must agree with ParseNumber on every row, so the two cannot drift apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(platform::ParseNumber(c.text, kEnglish), c.english);
        EXPECT_EQ(platform::ParseNumber(c.text, kGerman), c.german);
        EXPECT_EQ(platform::IsNumber(c.text, kEnglish), c.english.has_value());
        EXPECT_EQ(platform::IsNumber(c.text, kGerman), c.german.has_value());
    }
}

TEST(ClampToRange, LimitsOrTakesTheMidpoint) {
    struct Case {
        QString text;
        double minimum;
        double maximum;
        double expected;
    };
    // Text that is no number, is empty or overflows a double gives the midpoint: (5 + 600) / 2 =
    // 302.5, and (0 + 999.9) / 2 = 499.95. A number outside the range is clamped, 700 to 600 and
    // -3 to 5.
    const Case cases[] = {
        {"abc", 5, 600, 302.5}, {"abc", 0, 999.9, 499.95}, {"700", 5, 600, 600},
        {"-3", 5, 600, 5},      {"250", 5, 600, 250},      {"", 5, 600, 302.5},
        {" 12 ", 5, 600, 12},   {"12.5", 5, 600, 12.5},    {"1e999", 5, 600, 302.5},
    };
    // No row uses a comma, so each gives the same result under both locales.
    for (const QLocale& locale : {kEnglish, kGerman}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.text.toStdString());
            EXPECT_DOUBLE_EQ(platform::ClampToRange(c.text, c.minimum, c.maximum, locale),
                             c.expected);
        }
    }
}

TEST(ClampToRange, ReadsTheCommaOnlyWhereTheLocaleWritesIt) {
    EXPECT_DOUBLE_EQ(platform::ClampToRange("2,5", 0, 10, kGerman), 2.5);
    // In English, 2,5 is no number, so the result is the midpoint of 0 and 10, not 2.5.
    EXPECT_DOUBLE_EQ(platform::ClampToRange("2,5", 0, 10, kEnglish), 5);
}

}  // namespace
}  // namespace brantor
