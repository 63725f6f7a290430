#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace brantor::panel {

// Firmware numbers are the version times 100: 999 is "9.99", 440 is "4.40".
QString FirmwareVersionText(int firmwareNumber);
// Below 400 the firmware label (and the temperature compensation, which older firmware lacks)
// are hidden: nullopt. Otherwise the version as the label shows it.
std::optional<QString> FirmwareLabelText(int firmwareNumber);

// The instrument's set current (parameter 18) as Txt_Actual shows it; a value outside 0..600
// cannot be a current of the instrument and is shown as 200.
QString SetCurrentText(int setCurrent);

// The simulated current and resistance demo mode starts from, restored from the texts of the
// newest simulated record (absent keys give ""). Values the simulation would not take fall back
// to 200 A and 0.3 milliohm.
struct DemoValues {
    int current = 0;        // amperes
    double resistance = 0;  // milliohm

    bool operator==(const DemoValues&) const = default;
};
DemoValues RestoredDemoValues(const QString& value, const QString& unit, const QString& current);

// Sizes of the two lists in twips: both share the width, the measurement list grows downward.
struct ListSizes {
    int width = 0;
    int measurementsHeight = 0;

    bool operator==(const ListSizes&) const = default;
};
// The lists' sizes at design.
inline constexpr ListSizes kDesignListSizes{6915, 6135};
// The lists follow the window's outer size (twips); a window too small for them leaves them
// as they are.
ListSizes ResizedLists(QSize windowTwips, ListSizes current);

}  // namespace brantor::panel
