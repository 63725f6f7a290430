#pragma once

namespace brantor::panel {

// Instrument parameter 1, a bit field. Bits not named here are carried along unchanged.
namespace settings_bit {
inline constexpr int kContinuousMode = 0x0001;
inline constexpr int kTwelveHourClock = 0x0002;
inline constexpr int kMonthDayDate = 0x0004;  // dates shown as mm.dd.yy
inline constexpr int kBuzzer = 0x0008;
inline constexpr int kTemperatureCompensation = 0x0100;
inline constexpr int kPrintAllValues = 0x0200;
inline constexpr int kCurrentClass = 0x0030;
inline constexpr int kDateOrder = 0x6000;
inline constexpr int kMonthDayYear = 0x2000;
inline constexpr int kYearMonthDay = 0x4000;
// The switches that only a real instrument has; demo mode keeps them off.
inline constexpr int kInstrumentOnly =
    kContinuousMode | kBuzzer | kTemperatureCompensation | kPrintAllValues;
}  // namespace settings_bit

// The ticks of the switches that follow the settings word.
struct SwitchTicks {
    bool continuousMode = false;
    bool twelveHourClock = false;
    bool monthDayDate = false;  // dates as mm.dd.yy
    bool buzzer = false;
    bool temperatureCompensation = false;
    bool printAllValues = false;

    bool operator==(const SwitchTicks&) const = default;
};

inline SwitchTicks SwitchTicksOf(int settingsWord) {
    const auto set = [settingsWord](int bit) { return (settingsWord & bit) != 0; };
    return {set(settings_bit::kContinuousMode),
            set(settings_bit::kTwelveHourClock),
            set(settings_bit::kMonthDayDate),
            set(settings_bit::kBuzzer),
            set(settings_bit::kTemperatureCompensation),
            set(settings_bit::kPrintAllValues)};
}

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay, Undefined };

// The word with one bit set or cleared, every other bit as held.
inline int WithBit(int settingsWord, int bit, bool set) {
    return set ? settingsWord | bit : settingsWord & ~bit;
}

// The word with the date order chosen, every other bit as held.
inline int WithDateOrder(int settingsWord, DateOrder order) {
    const int bits = order == DateOrder::MonthDayYear   ? settings_bit::kMonthDayYear
                     : order == DateOrder::YearMonthDay ? settings_bit::kYearMonthDay
                                                        : 0;
    return (settingsWord & ~settings_bit::kDateOrder) | bits;
}

// The date order of the instruments that answer at 115200 baud; both bits set is no order.
inline DateOrder DateOrderOf(int settingsWord) {
    switch (settingsWord & settings_bit::kDateOrder) {
        case 0:
            return DateOrder::DayMonthYear;
        case settings_bit::kMonthDayYear:
            return DateOrder::MonthDayYear;
        case settings_bit::kYearMonthDay:
            return DateOrder::YearMonthDay;
        default:
            return DateOrder::Undefined;
    }
}

}  // namespace brantor::panel
