/*
 * Table-driven checks of three number helpers. FormatNumber writes a value by a pattern of '#' and
 * '0' digits, WithDecimalSeparator swaps the point of a decimal number for another separator, and
 * RoundHalfEven rounds ties to the even integer. Each case carries its input and the exact text or
 * integer expected.
 */
#include <gtest/gtest.h>

#include "records/number_pattern.h"

namespace brantor {
namespace {

// One FormatNumber case: a value, a pattern and the exact text expected.
struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST(FormatNumber, PatternsAsTheDisplaysUseThem) {
    // The cases give the rules. There are as many decimals as pattern characters after the point,
    // so "###.##0" gives three. A zero integer part is left out unless a '0' comes before the
    // point, so 0.5 gives ".500". Zeros pad to the pattern's length without cutting longer
    // numbers, so 7 becomes "0007" and 12345 stays whole. Halves round away from zero on the
    // decimal value, so 2.675 gives 2.68 even though its binary value lies below the half.
    const PatternCase cases[] = {
        // the documented examples
        {0.5, "###.##0", ".500"},
        {12.3456, "###.##0", "12.346"},
        {7.5, "#0.#0", "7.50"},
        {0.0038, "0.####0", "0.00380"},
        {5, "###0", "5"},
        {7, "0000", "0007"},
        {12345, "0000", "12345"},
        {5, "0#", "05"},
        {0, "0#", "00"},
        {23, "0#", "23"},
        {0.3, "##0.###0", "0.3000"},
        {9.99, "#.#0", "9.99"},
        {4, "#.#0", "4.00"},
        {0.25, "##0.###0", "0.2500"},
        {200, "##0", "200"},
        {0, "##0.#0", "0.00"},
        {0, "###.0", ".0"},
        {1234.5, "###.0", "1234.5"},
        {9.999, "###.##0", "9.999"},
        {10, "###.#0", "10.00"},
        {123.46, "##0.0", "123.5"},
        {99.99, "##0.#0", "99.99"},
        {60, "#0", "60"},
        // rounding carries into a new digit
        {999.999, "###.0", "1000.0"},
        {999.96, "##0.0", "1000.0"},
        {9.5, "0#", "10"},
        {0.9996, "0.##0", "1.000"},
        {0.96, "#.0", "1.0"},
        // halves that binary floating point puts just below
        {2.675, "#0.#0", "2.68"},
        {1.005, "#0.#0", "1.01"},
        {0.125, "0.#0", "0.13"},
        {1.0005, "0.##0", "1.001"},
        {2.5, "#0", "3"},
        // negatives round away from zero too
        {-655.36, "##0.#0", "-655.36"},
        {-2.675, "#0.#0", "-2.68"},
        {-0.5, "###.##0", "-.500"},
        {-2.5, "#0", "-3"},
        {-0.0004, "0.##0", "0.000"},  // rounds to zero: no sign
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.pattern);
        // Comparing std::string makes gtest print both texts on a mismatch.
        EXPECT_EQ(records::FormatNumber(c.value, QString::fromLatin1(c.pattern)).toStdString(),
                  c.text);
    }
}

// The numbers FormatNumber writes take another separator; everything else stays as it is.
TEST(WithDecimalSeparator, OnlyADecimalNumberTakesTheSeparator) {
    // A text changes only when it is a decimal number: an optional sign, optional digits, a point
    // and at least one digit, with blanks around it kept. Two points, a missing digit after the
    // point, an exponent, a doubled sign or inner blanks all leave the text unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"1.234", "1,234"},
        {"0.123", "0,123"},
        {"2.50", "2,50"},
        {"104857.5", "104857,5"},
        {".500", ",500"},
        {"-.500", "-,500"},
        {"-655.36", "-655,36"},
        {"+1.5", "+1,5"},
        {"123.4     ", "123,4     "},  // blanks around it kept
        {" 7.50", " 7,50"},
        // no decimal number
        {"200", "200"},
        {"0123", "0123"},
        {"", ""},
        {"24.12.13", "24.12.13"},
        {"12.", "12."},
        {".", "."},
        {"1.5e3", "1.5e3"},
        {"1,5", "1,5"},
        {"1 .5", "1 .5"},
        {"--1.5", "--1.5"},
        {"x1.5", "x1.5"},
        {"03:15pm", "03:15pm"},
        {"mOhm", "mOhm"},
    };
    for (const auto& [text, written] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(records::WithDecimalSeparator(QString::fromLatin1(text), ","),
                  QString::fromLatin1(written));
        // With "." as the separator every text comes back exactly as it was.
        EXPECT_EQ(records::WithDecimalSeparator(QString::fromLatin1(text), "."),
                  QString::fromLatin1(text));
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Exact halves go to the even neighbour, so 0.5 becomes 0, 2.5 becomes 2 and −2.5 becomes −2.
    // Other values round to the nearest integer.
    const std::pair<double, long long> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {60, 60},
    };
    for (const auto& [value, rounded] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(records::RoundHalfEven(value), rounded);
    }
}

}  // namespace
}  // namespace brantor
