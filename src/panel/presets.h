#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

#include "panel/panel_state.h"

namespace brantor::panel {

// The presets and their "Immediate start" boxes live in the settings section "VELTRA".
inline constexpr char kPresetSection[] = "VELTRA";
inline constexpr std::array<int, kPresetRows> kDefaultPresets{50, 80, 100, 120, 150, 190};

// "STROM" for the first row, then "STROM1" .. "STROM5".
inline QString PresetKey(int row) {
    return row == 0 ? QStringLiteral("STROM") : QStringLiteral("STROM%1").arg(row);
}

// "CHKBOX0" .. "CHKBOX5"; "1" ticked, "0" not.
inline QString ImmediateStartKey(int row) {
    return QStringLiteral("CHKBOX%1").arg(row);
}

// The largest preset: 600 A in demo mode and for the current classes 1 and 3 of the settings
// word, else 200 A, also while the word is unknown.
int PresetLimit(bool demoMode, std::optional<int> settingsWord);

// A preset box confirmed: the number rounded down and limited to 2 .. limit; nothing for a text
// that is no number, which leaves the preset as it was.
std::optional<int> ValidatedPreset(const QString& text, int limit,
                                   const QLocale& locale = QLocale());

// The clamp sensitivity confirmed, limited to 0.01 .. 20.00 mV/A, in hundredths (halves to
// even); nothing for a text that is no number.
std::optional<int> ValidatedClampSensitivity(const QString& text,
                                             const QLocale& locale = QLocale());

}  // namespace brantor::panel
