#pragma once

#include <QColor>

namespace brantor::panel {

// Lamp and display colours of the panel.
inline const QColor kLampOn{0, 255, 0};
inline const QColor kLampOff{0, 64, 0};
inline const QColor kAlarmOn{255, 0, 0};  // deviation and activity lamps, display digits
inline const QColor kAlarmOff{64, 0, 0};  // and the display background

// The six lamps the status word drives.
struct StatusLamps {
    QColor microOhmRange;
    QColor milliOhmRange;
    QColor rising;           // rising edge of the pulse
    QColor holding;          // plateau
    QColor falling;          // falling edge
    QColor currentDeviates;  // measuring current differs from the set current

    bool operator==(const StatusLamps&) const = default;
};

// The lamps for the low byte of the instrument's status word ("TB").
StatusLamps LampsForStatus(int statusWord);

// The activity lamp blinks: red becomes dark red, anything else red.
QColor ToggledActivity(const QColor& current);

}  // namespace brantor::panel
