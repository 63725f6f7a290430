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

StatusLamps LampsForStatus(int statusWord) {
    return {
        .Shp_uOhm = Green(statusWord, kMicroOhmRange),
        .Shp_mOhm = Green(statusWord, kMilliOhmRange),
        .Shp_Led1 = Green(statusWord, kRising),
        .Shp_Led2 = Green(statusWord, kHolding),
        .Shp_Led3 = Green(statusWord, kFalling),
        .Shp_Iset = (statusWord & kCurrentDeviates) != 0 ? kAlarmOn : kAlarmOff,
    };
}

QColor ToggledActivity(const QColor& current) {
    return current == kAlarmOn ? kAlarmOff : kAlarmOn;
}

}  // namespace brantor::panel
