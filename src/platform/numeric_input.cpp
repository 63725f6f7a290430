#include "platform/numeric_input.h"

namespace brantor::platform {
namespace {

// ASCII digits only: the program writes no others.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// How many characters of the decimal separator start at the position; 0 when none does.
qsizetype SeparatorLength(QStringView text, qsizetype at, QStringView localeSeparator) {
    const QStringView rest = text.sliced(at);
    if (rest.startsWith(u'.')) return 1;
    if (!localeSeparator.isEmpty() && rest.startsWith(localeSeparator))
        return localeSeparator.size();
    return 0;
}

// The text written with a point, the way QLocale::c() reads it; nothing when the text does not
// have the form of a number.
std::optional<QString> PlainNumber(QStringView text, QStringView localeSeparator) {
    QString plain;
    qsizetype at = 0;
    const auto takeSign = [&] {
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) plain += text[at++];
    };
    const auto takeDigits = [&] {
        const qsizetype first = at;
        while (at < text.size() && IsDigit(text[at])) plain += text[at++];
        return at - first;
    };

    takeSign();
    qsizetype mantissaDigits = takeDigits();
    if (const qsizetype length = SeparatorLength(text, at, localeSeparator); length > 0) {
        plain += u'.';
        at += length;
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        plain += u'e';
        ++at;
        takeSign();
        if (takeDigits() == 0) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    return plain;
}

}  // namespace

std::optional<double> ParseNumber(const QString& text, const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    const std::optional<QString> plain = PlainNumber(QStringView(text).trimmed(), separator);
    if (!plain) return std::nullopt;
    // QLocale::c() also refuses a result beyond the range of a double, such as 1e999.
    bool ok = false;
    const double value = QLocale::c().toDouble(*plain, &ok);
    if (!ok) return std::nullopt;
    return value;
}

bool IsNumber(const QString& text, const QLocale& locale) {
    return ParseNumber(text, locale).has_value();
}

double ClampToRange(const QString& text, double minimum, double maximum, const QLocale& locale) {
    const std::optional<double> value = ParseNumber(text, locale);
    if (!value) return (minimum + maximum) / 2;
    if (*value < minimum) return minimum;
    if (*value > maximum) return maximum;
    return *value;
}

}  // namespace brantor::platform
