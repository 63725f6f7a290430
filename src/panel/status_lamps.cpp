/*
 * Turns the low byte of the instrument's status word into lamp colours: five bits each light a
 * green lamp or leave it dark green, and bit 0x40 lights the red deviation lamp. Bits 0x01 and
 * 0x08 drive no lamp here. ToggledActivity makes the activity lamp blink.
 */
#include "panel/status_lamps.h"

namespace brantor::panel {
namespace {

constexpr int kMicroOhmRange = 0x02;
constexpr int kMilliOhmRange = 0x04;
constexpr int kRising = 0x10;
constexpr int kHolding = 0x20;
constexpr int kCurrentDeviates = 0x40;
constexpr int kFalling = 0x80;

QColor Green(int statusWord, int bit) {
    return (statusWord & bit) != 0 ? kLampOn : kLampOff;
}

}  // namespace

// Example: status word 0x32 lights the micro-ohm range lamp (0x02), rising (0x10) and holding
// (0x20), and all other lamps stay dark.
StatusLamps LampsForStatus(int statusWord) {
    return {
        .microOhmRange = Green(statusWord, kMicroOhmRange),
        .milliOhmRange = Green(statusWord, kMilliOhmRange),
        .rising = Green(statusWord, kRising),
        .holding = Green(statusWord, kHolding),
        .falling = Green(statusWord, kFalling),
        .currentDeviates = (statusWord & kCurrentDeviates) != 0 ? kAlarmOn : kAlarmOff,
    };
}

QColor ToggledActivity(const QColor& current) {
    return current == kAlarmOn ? kAlarmOff : kAlarmOn;
}

}  // namespace brantor::panel
