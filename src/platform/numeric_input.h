#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace brantor::platform {

// The number a typed text stands for, by the one rule of the program: blanks around it, an
// optional sign, digits with at most one decimal separator and an optional exponent ("9e9").
// The separator is the point, the program's own, and also the locale's decimal separator where
// that is another character; thousands separators, "inf", "nan" and a result that is not finite
// are refused.
std::optional<double> ParseNumber(const QString& text, const QLocale& locale = QLocale());

// True when ParseNumber reads a number from the text.
bool IsNumber(const QString& text, const QLocale& locale = QLocale());

// The text's number limited to [minimum, maximum]; the midpoint when it is not a number.
double ClampToRange(const QString& text, double minimum, double maximum,
                    const QLocale& locale = QLocale());

}  // namespace brantor::platform
