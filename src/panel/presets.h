#pragma once

#include <QString>

#include <array>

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

}  // namespace brantor::panel
