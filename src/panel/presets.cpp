/*
 * Bounds the operator's entries for the presets and the clamp sensitivity. The preset limit comes
 * from demo mode or the instrument's settings word. Both validators parse with the given locale
 * and return nothing for text that is no number.
 */
#include "panel/presets.h"

#include <algorithm>
#include <cmath>

#include "panel/settings_word.h"
#include "platform/numeric_input.h"
#include "records/number_pattern.h"

namespace brantor::panel {
namespace {

constexpr int kSmallestPreset = 2;
constexpr int kLargestPreset = 600;
constexpr int kLargestPresetOfSmallModels = 200;
constexpr double kSmallestClampSensitivity = 0.01;
constexpr double kLargestClampSensitivity = 20.00;

}  // namespace

int PresetLimit(bool demoMode, std::optional<int> settingsWord) {
    if (demoMode) return kLargestPreset;
    if (!settingsWord) return kLargestPresetOfSmallModels;
    // The masked field is shifted down by 4. Classes 1 and 3 allow 600; every other class allows
    // 200.
    const int currentClass = (*settingsWord & settings_bit::kCurrentClass) >> 4;
    return currentClass == 1 || currentClass == 3 ? kLargestPreset : kLargestPresetOfSmallModels;
}

std::optional<int> ValidatedPreset(const QString& text, int limit, const QLocale& locale) {
    const std::optional<double> number = platform::ParseNumber(text, locale);
    if (!number) return std::nullopt;
    // Limited as a number first: 9e9 is no integer but still the largest preset.
    const double amperes = std::floor(std::min(*number, static_cast<double>(limit)));
    return std::max(static_cast<int>(amperes), kSmallestPreset);
}

std::optional<int> ValidatedClampSensitivity(const QString& text, const QLocale& locale) {
    const std::optional<double> number = platform::ParseNumber(text, locale);
    if (!number) return std::nullopt;
    const double limited = std::clamp(*number, kSmallestClampSensitivity, kLargestClampSensitivity);
    // Example: 1.234 becomes 123.4 hundredths and then 123. Example: 0.001 is clamped to 0.01 and
    // becomes 1.
    return static_cast<int>(records::RoundHalfEven(limited * 100));
}

}  // namespace brantor::panel
