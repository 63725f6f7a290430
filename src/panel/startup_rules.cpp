/*
 * Turns raw values read at startup into what the panel shows or keeps. Firmware numbers become
 * version text. A set current and stored demo values are checked against fixed bounds, and
 * anything outside gets a fixed substitute. List sizes are recomputed from the window size. Bad
 * input never fails; it is replaced.
 */
#include "panel/startup_rules.h"

#include "platform/numeric_input.h"
#include "records/number_pattern.h"

namespace brantor::panel {
namespace {

constexpr int kFirstFirmwareWithLabel = 400;
constexpr int kLargestSetCurrent = 600;
constexpr int kSubstituteSetCurrent = 200;
constexpr int kSmallestDemoCurrent = 5;
constexpr int kLargestDemoCurrent = 600;
constexpr int kSubstituteDemoCurrent = 200;
constexpr double kSmallestDemoResistance = 0.0001;
constexpr double kLargestDemoResistance = 999.9;
constexpr double kSubstituteDemoResistance = 0.3;

// The lists start right of the display column and above the window's lower edge.
constexpr int kWidthBesideLists = 7305;
constexpr int kHeightBesideMeasurements = 3075;

// A stored number, always written with a point; anything that is not one counts as 0.
double StoredNumber(const QString& text) {
    return platform::ParseNumber(text, QLocale::c()).value_or(0);
}

}  // namespace

QString FirmwareVersionText(int firmwareNumber) {
    // The number is in hundredths, so 412 shows as 4.12.
    return records::FormatNumber(firmwareNumber / 100.0, u"#.#0");
}

std::optional<QString> FirmwareLabelText(int firmwareNumber) {
    // Firmware below 400 gets no label at all.
    if (firmwareNumber < kFirstFirmwareWithLabel) return std::nullopt;
    return FirmwareVersionText(firmwareNumber);
}

QString SetCurrentText(int setCurrent) {
    // Out-of-range values show the substitute: 700 and -1 both show 200, while 600 shows as it is.
    const int shown =
        setCurrent < 0 || setCurrent > kLargestSetCurrent ? kSubstituteSetCurrent : setCurrent;
    return records::FormatNumber(shown, u"##0");
}

DemoValues RestoredDemoValues(const QString& value, const QString& unit, const QString& current) {
    DemoValues restored;
    restored.resistance = StoredNumber(value);
    // The record holds micro-ohms unless it says milliohms.
    if (unit != QStringLiteral("mOhm")) restored.resistance /= 1000;
    if (restored.resistance < kSmallestDemoResistance ||
        restored.resistance > kLargestDemoResistance)
        restored.resistance = kSubstituteDemoResistance;

    // Halves round to even, so "2.5" gives 2, which is below 5 and becomes 200, while "5.5" gives
    // 6.
    const long long amperes = records::RoundHalfEven(StoredNumber(current));
    restored.current = amperes < kSmallestDemoCurrent || amperes > kLargestDemoCurrent
                           ? kSubstituteDemoCurrent
                           : static_cast<int>(amperes);
    return restored;
}

ListSizes ResizedLists(QSize windowTwips, ListSizes current) {
    ListSizes resized = current;
    // A dimension follows the window only while there is room; a 9000-wide window gives lists 1695
    // wide, and a narrower one keeps the current width.
    if (windowTwips.width() >= kWidthBesideLists)
        resized.width = windowTwips.width() - kWidthBesideLists;
    if (windowTwips.height() > kHeightBesideMeasurements)
        resized.measurementsHeight = windowTwips.height() - kHeightBesideMeasurements;
    return resized;
}

}  // namespace brantor::panel
