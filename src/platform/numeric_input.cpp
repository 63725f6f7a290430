#include "platform/numeric_input.h"

#include <cmath>
#include <optional>

namespace brantor::platform {
namespace {

std::optional<double> ReadNumber(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    // "inf" and "nan" read as numbers to the locale but are letters to the operator.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

bool IsNumber(const QString& text, const QLocale& locale) {
    return ReadNumber(text, locale).has_value();
}

double ClampToRange(const QString& text, double minimum, double maximum, const QLocale& locale) {
    const std::optional<double> value = ReadNumber(text, locale);
    if (!value) return (minimum + maximum) / 2;
    if (*value < minimum) return minimum;
    if (*value > maximum) return maximum;
    return *value;
}

}  // namespace brantor::platform
