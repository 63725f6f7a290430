/*
 * Tests the pure placement functions. RestorePlacement turns four stored strings and the screen
 * size in twips into a window placement, plus the keys whose stored values must be corrected.
 * ExitSize decides the size saved when the program ends. The cases pin down the 12500 x 10000
 * minimum, the 95 % cap on position and size, the rounding of that cap, and how unparsable or
 * missing values are treated.
 */
#include <gtest/gtest.h>

#include "shell/placement.h"

namespace brantor {
namespace {

using shell::Placement;
using shell::PositionRewrite;
using shell::StoredPosition;

// 1920 x 1080 pixels at 15 twips per pixel; 95 % of it is 27360 x 15390.
const QSize kLargeScreen(28800, 16200);
// 800 x 600 pixels: smaller than the minimum window size.
const QSize kSmallScreen(12000, 9000);

// X or Y below 0 or past 95 % of the screen becomes 0. A width or height below the minimum is
// raised, and one above 95 % is capped. The cap wins on a small screen: 12000 x 0.95 = 11400 and
// 9000 x 0.95 = 8550. Rewrites list only the corrected values, in the order X, Y, Breite, Höhe.
TEST(RestorePlacement, CorrectsStoredValuesAndSaysWhatToRewrite) {
    struct Case {
        const char* name;
        StoredPosition stored;
        QSize screen;
        Placement expected;
        QList<PositionRewrite> rewrites;
    };
    // An X that does not parse, including "inf", yields the first-run defaults with no rewrites,
    // even when the other values are wrong. Padded " 300 " still parses. With the cap 20490 x 0.95
    // = 19465.5, rounding half to even gives 19466.
    const Case cases[] = {
        {"first run", {}, kLargeScreen, {0, 0, 12500, 10000}, {}},
        {"first run on a small screen keeps the minimum",
         {},
         kSmallScreen,
         {0, 0, 12500, 10000},
         {}},
        {"stored placement taken as it is",
         {"300", "450", "14000", "11000"},
         kLargeScreen,
         {300, 450, 14000, 11000},
         {}},
        {"X left of the screen",
         {"-300", "0", "12500", "10000"},
         kLargeScreen,
         {0, 0, 12500, 10000},
         {{"X", 0}}},
        {"X at 95 % stays",
         {"27360", "0", "12500", "10000"},
         kLargeScreen,
         {27360, 0, 12500, 10000},
         {}},
        {"X beyond 95 % starts over at 0",
         {"27361", "100", "12500", "10000"},
         kLargeScreen,
         {0, 100, 12500, 10000},
         {{"X", 0}}},
        {"Y above the screen",
         {"200", "-15", "12500", "10000"},
         kLargeScreen,
         {200, 0, 12500, 10000},
         {{"Y", 0}}},
        {"Y beyond 95 %",
         {"200", "15391", "12500", "10000"},
         kLargeScreen,
         {200, 0, 12500, 10000},
         {{"Y", 0}}},
        {"narrow window on a large screen",
         {"0", "0", "8000", "10000"},
         kLargeScreen,
         {0, 0, 12500, 10000},
         {{"Breite", 12500}}},
        {"low window on a large screen",
         {"0", "0", "12500", "900"},
         kLargeScreen,
         {0, 0, 12500, 10000},
         {{"Höhe", 10000}}},
        {"sizes above 95 % are capped",
         {"0", "0", "30000", "16000"},
         kLargeScreen,
         {0, 0, 27360, 15390},
         {{"Breite", 27360}, {"Höhe", 15390}}},
        {"screen smaller than the minimum: the cap wins",
         {"0", "0", "8000", "10000"},
         kSmallScreen,
         {0, 0, 11400, 8550},
         {{"Breite", 11400}, {"Höhe", 8550}}},
        {"every value wrong, rewritten in order",
         {"-1", "-1", "100", "100"},
         kLargeScreen,
         {0, 0, 12500, 10000},
         {{"X", 0}, {"Y", 0}, {"Breite", 12500}, {"Höhe", 10000}}},
        {"95 % of an odd screen rounds half to even",
         {"0", "0", "25000", "10000"},
         QSize(20490, 11520),
         {0, 0, 19466, 10000},
         {{"Breite", 19466}}},
        {"X not a number: nothing stored",
         {"abc", "-300", "8000", "10"},
         kLargeScreen,
         {0, 0, 12500, 10000},
         {}},
        {"X infinite: nothing stored",
         {"inf", "0", "12500", "10000"},
         kLargeScreen,
         {0, 0, 12500, 10000},
         {}},
        {"other values not numbers take their defaults",
         {" 300 ", "x", "", "nan"},
         kLargeScreen,
         {300, 0, 12500, 10000},
         {}},
        {"missing keys beside X take their defaults",
         {"300", {}, {}, {}},
         kSmallScreen,
         {300, 0, 11400, 8550},
         {{"Breite", 11400}, {"Höhe", 8550}}},
        {"a huge X starts over at 0",
         {"1e30", "0", "12500", "10000"},
         kLargeScreen,
         {0, 0, 12500, 10000},
         {{"X", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result carries both the corrected placement and the list of keys to write back.
        const shell::RestoredPlacement restored = shell::RestorePlacement(c.stored, c.screen);
        EXPECT_EQ(restored.placement, c.expected);
        EXPECT_EQ(restored.rewrites, c.rewrites);
    }
}

// Only a side equal to the screen's is taken as maximised and saved at 95 % of it: 19200 x 0.95 =
// 18240 and 15360 x 0.95 = 14592. A side 15 twips (one pixel) smaller is kept as it is.
TEST(ExitSize, AMaximisedSideIsSavedAtNinetyFivePercent) {
    const QSize screen(19200, 15360);
    const std::tuple<const char*, QSize, QSize> cases[] = {
        {"normal window", QSize(12510, 10005), QSize(12510, 10005)},
        {"one pixel narrower than the screen", QSize(19185, 10005), QSize(19185, 10005)},
        {"as wide as the screen", QSize(19200, 14000), QSize(18240, 14000)},
        {"as high as the screen", QSize(12510, 15360), QSize(12510, 14592)},
        {"the whole screen", QSize(19200, 15360), QSize(18240, 14592)},
    };
    for (const auto& [name, window, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shell::ExitSize(window, screen), expected);
    }
    // 20490 x 0.95 = 19465.5 rounds to 19466, the same rounding RestorePlacement uses.
    EXPECT_EQ(shell::ExitSize(QSize(20490, 9000), QSize(20490, 11520)), QSize(19466, 9000));
}

}  // namespace
}  // namespace brantor
