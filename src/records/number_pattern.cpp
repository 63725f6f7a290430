#include "records/number_pattern.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <string>

namespace brantor::records {
namespace {

struct Digits {
    std::string integer;   // without leading zeros; "" for a value below 1
    std::string fraction;  // every decimal the number has
};

// The shortest decimal text that reads back as the same double: the digits the operator
// would write for the value, so rounding works on them instead of on binary noise.
Digits DecimalDigits(double magnitude) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
    const std::string text(buffer, result.ptr);
    const auto point = text.find('.');
    Digits digits{text.substr(0, point), point == std::string::npos ? "" : text.substr(point + 1)};
    digits.integer.erase(0, digits.integer.find_first_not_of('0'));
    return digits;
}

// Adds one to the last digit of a digit string, carrying; true when the carry runs off the front.
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

Digits RoundHalfAwayFromZero(Digits digits, size_t places) {
    const bool roundUp = digits.fraction.size() > places && digits.fraction[places] >= '5';
    digits.fraction.resize(places, '0');
    if (roundUp && Increment(digits.fraction) && Increment(digits.integer))
        digits.integer.insert(digits.integer.begin(), '1');
    return digits;
}

}  // namespace

QString FormatNumber(double value, QStringView pattern) {
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView integerPattern = point < 0 ? pattern : pattern.left(point);
    const size_t places = point < 0 ? 0 : static_cast<size_t>(pattern.size() - point - 1);
    const qsizetype firstZero = integerPattern.indexOf(u'0');
    const size_t minimumIntegerDigits =
        firstZero < 0 ? 0 : static_cast<size_t>(integerPattern.size() - firstZero);

    Digits digits = RoundHalfAwayFromZero(DecimalDigits(std::fabs(value)), places);
    if (digits.integer.size() < minimumIntegerDigits)
        digits.integer.insert(0, minimumIntegerDigits - digits.integer.size(), '0');

    const bool isZero = digits.integer.find_first_not_of('0') == std::string::npos &&
                        digits.fraction.find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0 && !isZero) ? "-" : "";
    text += digits.integer;
    if (places > 0) text += '.' + digits.fraction;
    return QString::fromStdString(text);
}

QString WithDecimalSeparator(const QString& text, const QString& separator) {
    static const QRegularExpression decimalNumber(
        QStringLiteral("\\A *[+-]?[0-9]*(\\.)[0-9]+ *\\z"));
    const QRegularExpressionMatch match = decimalNumber.match(text);
    if (!match.hasMatch()) return text;
    QString written = text;
    return written.replace(match.capturedStart(1), 1, separator);
}

long long RoundHalfEven(double value) {
    return std::llrint(value);
}

}  // namespace brantor::records
