#pragma once

#include <QString>
#include <QStringView>

namespace brantor::records {

// Formats a number with a digit pattern such as "###.##0", "#0.#0", "0000" or "0#".
// The number is rounded half away from zero to the pattern's fraction positions, in decimal:
// 2.675 to two places is 2.68, although its nearest double lies just below the half. Every
// fraction position is shown. The integer part is filled with leading zeros from the leftmost
// "0" of the pattern up to the point; "#" positions show a digit only where the number has one,
// and digits beyond the pattern are shown in full. A negative number gets a leading "-".
QString FormatNumber(double value, QStringView pattern);

// A decimal number as FormatNumber writes it (an optional sign, digits, one point, digits; no
// digits before the point, as in ".500", count too), blanks around it kept, with the given
// decimal separator in place of its point; any other text as it is. For a file that a
// spreadsheet of this system reads.
QString WithDecimalSeparator(const QString& text, const QString& separator);

// A number converted to a whole number, halves to even (2.5 gives 2, 3.5 gives 4).
long long RoundHalfEven(double value);

}  // namespace brantor::records
