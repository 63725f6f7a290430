/*
 * Checks a typed cycle time: a non-number falls back to 60 s and keeps the countdown, and a number
 * is clamped to 1 to 32000000 s, shown without decimals and rounded half to even for the
 * countdown.
 */
#include "panel/cycle_time.h"

#include "platform/numeric_input.h"
#include "records/number_pattern.h"

namespace brantor::panel {
namespace {

constexpr double kShortestCycle = 1;
constexpr double kLongestCycle = 32000000;
constexpr double kDefaultCycle = 60;

}  // namespace

CycleTimeEntry ValidatedCycleTime(const QString& text, int countdown, const QLocale& locale) {
    if (!platform::IsNumber(text, locale)) return {QStringLiteral("60"), kDefaultCycle, countdown};
    const double seconds = platform::ClampToRange(text, kShortestCycle, kLongestCycle, locale);
    return {records::FormatNumber(seconds, u"#0"), seconds,
            static_cast<int>(records::RoundHalfEven(seconds))};
}

}  // namespace brantor::panel
