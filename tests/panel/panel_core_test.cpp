/*
 * Checks the panel's pure rules in table form: status bits to lamp colours, the activity lamp's
 * blink, the firmware label, the status-bar line in each language, the set current and demo values
 * restored from stored text, list sizes that follow the window, the cycle-time check and the date
 * order in the settings word. Each table is walked under SCOPED_TRACE, so a failure names its
 * input.
 */
#include <gtest/gtest.h>

#include "panel/connection_status.h"
#include "panel/cycle_time.h"
#include "panel/settings_word.h"
#include "panel/startup_rules.h"
#include "panel/status_lamps.h"
#include "platform/translations.h"

namespace brantor::panel {
namespace {

// Lamps are bright or dark green, except the deviation lamp, which is red or dark red.
const QColor kBright(0, 255, 0);
const QColor kDark(0, 64, 0);
const QColor kRed(255, 0, 0);
const QColor kDarkRed(64, 0, 0);

// The bits as the cases show them: 0x02 micro-ohm, 0x04 milli-ohm, 0x10 rising, 0x20 holding, 0x80
// falling, and 0x40 the red deviation lamp, so 0x62 lights micro-ohm, holding and deviation.
TEST(LampsForStatus, EachBitLightsItsLamp) {
    struct Case {
        int status;
        StatusLamps lamps;  // micro-ohm, milli-ohm, rising, holding, falling, deviation
    };
    const Case cases[] = {
        {0x00, {kDark, kDark, kDark, kDark, kDark, kDarkRed}},
        {0x14, {kDark, kBright, kBright, kDark, kDark, kDarkRed}},
        {0x62, {kBright, kDark, kDark, kBright, kDark, kRed}},
        {0x04, {kDark, kBright, kDark, kDark, kDark, kDarkRed}},
        {0x84, {kDark, kBright, kDark, kDark, kBright, kDarkRed}},
        // bits 0 and 3 and the high byte light nothing
        {0xFF09, {kDark, kDark, kDark, kDark, kDark, kDarkRed}},
        {0xFE, {kBright, kBright, kBright, kBright, kBright, kRed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(LampsForStatus(c.status), c.lamps);
    }
}

TEST(ToggledActivity, RedBlinksToDarkRedAndEverythingElseToRed) {
    EXPECT_EQ(ToggledActivity(kRed), kDarkRed);
    EXPECT_EQ(ToggledActivity(kDarkRed), kRed);
    EXPECT_EQ(ToggledActivity(kBright), kRed);
}

// The label is the firmware number divided by 100 with two decimals, as 1234 gives "12.34".
// Anything below 400, negatives included, gives no label.
TEST(FirmwareLabelText, HiddenBelow400) {
    const std::pair<int, std::optional<QString>> cases[] = {
        {0, std::nullopt},   {399, std::nullopt}, {-5, std::nullopt}, {400, "4.00"},
        {340 + 100, "4.40"}, {999, "9.99"},       {1234, "12.34"},
    };
    for (const auto& [firmware, text] : cases) {
        SCOPED_TRACE(firmware);
        EXPECT_EQ(FirmwareLabelText(firmware), text);
    }
}

// A case's status holds demo, port, baud rate, firmware and serial number, and a lost line. The
// text joins port, speed, serial number and firmware with " · " and leaves out what is unknown.
// Language 1 gives German texts; 2 and 3 give English.
TEST(ConnectionStatusText, ThePortItsSpeedAndWhatWasReadOrDemo) {
    const QString usb = QStringLiteral("COM1: /dev/ttyUSB0");
    struct Case {
        ConnectionStatus status;
        int language;
        const char* expected;
    };
    const Case cases[] = {
        {{false, usb, 9600, {}}, 1, "COM1: /dev/ttyUSB0 · 9600 Baud"},
        {{false, usb, 115200, {440, std::nullopt}},
         1,
         "COM1: /dev/ttyUSB0 · 115200 Baud · Firmware 4.40"},
        {{false, usb, 115200, {440, 123}},
         1,
         "COM1: /dev/ttyUSB0 · 115200 Baud · Serien-Nr. x690123 · Firmware 4.40"},
        {{false, usb, 115200, {440, 123}},
         2,
         "COM1: /dev/ttyUSB0 · 115200 baud · Serial # x690123 · Firmware 4.40"},
        {{false, usb, 9600, {std::nullopt, 628}},
         3,
         "COM1: /dev/ttyUSB0 · 9600 baud · Serial # x690628"},
        // Older firmware hides its label in the panel; the status bar still names it.
        {{false, QStringLiteral("COM3"), 9600, {399, std::nullopt}},
         2,
         "COM3 · 9600 baud · Firmware 3.99"},
        {{true, usb, 9600, {999, 999}}, 1, "Demo"},
        {{true, usb, 9600, {999, 999}}, 2, "Demo"},
        // A lost line: nothing of what answered on it is told, only that nothing answers.
        {{false, usb, 115200, {440, 123}, true},
         1,
         "COM1: /dev/ttyUSB0 · Keine Verbindung zum Gerät"},
        {{false, usb, 9600, {}, true}, 2, "COM1: /dev/ttyUSB0 · No connection to the instrument"},
    };
    // One Translations object is switched for each case, so every case sets its own language
    // before its text is built.
    platform::Translations translations;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        translations.Use(c.language);
        EXPECT_EQ(ConnectionStatusText(c.status), QString::fromUtf8(c.expected));
    }
}

// Currents from 0 to 600 are shown as they are; anything outside shows 200, as 601 and -1 do.
TEST(SetCurrentText, OutsideTheInstrumentsRangeShows200) {
    const std::pair<int, const char*> cases[] = {
        {700, "200"}, {601, "200"}, {-1, "200"}, {600, "600"}, {0, "0"}, {5, "5"}, {150, "150"},
    };
    for (const auto& [current, text] : cases) {
        SCOPED_TRACE(current);
        EXPECT_EQ(SetCurrentText(current), text);
    }
}

// The value counts as milliohm only for "mOhm"; "uOhm" and "MOHM" are divided by 1000, so 250
// gives 0.25. The cases accept 0.0001 and 999.9 but not 1000 or 0.00005, and currents 5 and 600
// but not 4 or 601. Each value falls back on its own, to 0.3 and to 200, as "0,25" with "5" keeps
// its 5 A.
TEST(RestoredDemoValues, NewestRecordOrTheFallbacks) {
    struct Case {
        const char* value;
        const char* unit;
        const char* current;
        DemoValues restored;
    };
    const Case cases[] = {
        {"", "", "", {200, 0.3}},  // empty section
        {"300", "mOhm", "150", {150, 300}},
        {"250", "uOhm", "100", {100, 0.25}},
        {"0.25", "mOhm", "5", {5, 0.25}},
        {"999.9", "mOhm", "600", {600, 999.9}},
        {"1000", "mOhm", "601", {200, 0.3}},
        {"0.05", "uOhm", "4", {200, 0.3}},  // 0.00005 milliohm
        {"0.1", "uOhm", "-3", {200, 0.0001}},
        {"abc", "mOhm", "x", {200, 0.3}},
        {"12.5", "MOHM", "250", {250, 0.0125}},  // only "mOhm" means milliohm
        {"7", "mOhm", "100.5", {100, 7}},        // halves to even
        {"nan", "mOhm", "inf", {200, 0.3}},      // letters, not numbers
        {"0,25", "mOhm", "5", {5, 0.3}},         // stored numbers have a point on every system
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.unit + " " + c.current);
        const DemoValues restored = RestoredDemoValues(c.value, c.unit, c.current);
        EXPECT_EQ(restored.current, c.restored.current);
        // Compared with EXPECT_DOUBLE_EQ because the unit conversion divides.
        EXPECT_DOUBLE_EQ(restored.resistance, c.restored.resistance);
    }
}

// A list width follows the window only when the window is wider than 7304, as width − 7305. A
// height follows only when the window is taller than 3075, as height − 3075. So 20000 × 12000
// gives 12695 × 8925; otherwise the design size stays.
TEST(ResizedLists, FollowTheWindowAboveTheirThresholds) {
    const ListSizes design{6915, 6135};
    struct Case {
        QSize window;
        ListSizes lists;
    };
    const Case cases[] = {
        {{14220, 9420}, {6915, 6345}}, {{20000, 12000}, {12695, 8925}},
        {{7000, 9420}, {6915, 6345}},  // too narrow: width kept
        {{7304, 3075}, {6915, 6135}},  // neither exceeds its threshold
        {{7305, 3076}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width());
        EXPECT_EQ(ResizedLists(c.window, design), c.lists);
    }
}

TEST(ValidatedCycleTime, LimitsRoundsAndFallsBack) {
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char* text;
        CycleTimeEntry entry;
        // English unless a case names a locale, so "12,5" fails there, while German takes both a
        // comma and a point.
        QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    };
    const Case cases[] = {
        {"60", {"60", 60, 60}},
        {"0", {"1", 1, 1}},
        {"-7", {"1", 1, 1}},
        {"12.6", {"13", 12.6, 13}},
        {"12.5", {"13", 12.5, 12}},
        {"13.5", {"14", 13.5, 14}},
        {"32000001", {"32000000", 32000000, 32000000}},
        {"abc", {"60", 60, 42}},  // the countdown keeps its value
        {"", {"60", 60, 42}},
        {"12,5", {"60", 60, 42}},
        {"12,5", {"13", 12.5, 12}, german},
        {"12.5", {"13", 12.5, 12}, german},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.locale.name().toStdString() + " " + k.text);
        EXPECT_EQ(ValidatedCycleTime(k.text, 42, k.locale), k.entry);
    }
}

// Only bits 13 and 14 (mask 0x6000) count. 0x231F reads as month first, and 0x9FFF, with bit 15
// set, as day first. Both bits set gives Undefined.
TEST(DateOrderOf, BitsThirteenAndFourteen) {
    const std::pair<int, DateOrder> cases[] = {
        {0x0000, DateOrder::DayMonthYear}, {0x2000, DateOrder::MonthDayYear},
        {0x4000, DateOrder::YearMonthDay}, {0x6000, DateOrder::Undefined},
        {0x231F, DateOrder::MonthDayYear}, {0x9FFF, DateOrder::DayMonthYear},
    };
    for (const auto& [word, order] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(DateOrderOf(word), order);
    }
}

}  // namespace
}  // namespace brantor::panel
