/*
 * Checks ScreenMetrics conversions between pixels and twips, and two placement helpers that keep a
 * window inside a screen's available area. Twips per pixel follow from 1440 twips per inch over
 * the logical resolution, and the cases fix how each conversion rounds.
 */
#include <gtest/gtest.h>

#include "gui/screen_metrics.h"

namespace brantor {
namespace {

TEST(ScreenMetrics, TwipsFollowTheLogicalResolution) {
    const gui::ScreenMetrics usual(96, QSize(1280, 1024));
    // 1440 / 96 = 15, so 1280 x 1024 pixels are 19200 x 15360 twips.
    EXPECT_EQ(usual.TwipsPerPixel(), 15);
    EXPECT_EQ(usual.ScreenTwips(), QSize(19200, 15360));
    EXPECT_EQ(usual.ToTwips(833), 12495);
    // 12500 / 15 is 833.3 and gives 833; -300 / 15 is exactly -20.
    EXPECT_EQ(usual.ToPixels(12500), 833);
    EXPECT_EQ(usual.ToPixels(12495), 833);
    EXPECT_EQ(usual.ToPixels(-300), -20);
    EXPECT_EQ(usual.ToPixelsCovering(12500), 834);  // never smaller than asked
    EXPECT_EQ(usual.ToPixelsCovering(12510), 834);  // an exact fit takes no extra pixel
    // The position and width are exact multiples (508, 600, 65), but the height 316 / 15 is 21.07
    // and gives 22: a rectangle's size is covered, not cut.
    EXPECT_EQ(usual.ToPixels(QRect(7620, 9000, 975, 316)), QRect(508, 600, 65, 22));

    const gui::ScreenMetrics large(120, QSize(1920, 1080));
    // 1440 / 120 = 12; 10000 / 12 is 833.3, covered by 834.
    EXPECT_EQ(large.TwipsPerPixel(), 12);
    EXPECT_EQ(large.ScreenTwips(), QSize(23040, 12960));
    EXPECT_EQ(large.ToPixelsCovering(10000), 834);
}

// A 1280 x 1024 screen whose desktop keeps a bar of 30 pixels at the top, and a second screen
// right of it.
const QRect kArea(0, 30, 1280, 994);
// Its right edge is 1280 + 1920 = 3200 and its bottom 1080; the first area's bottom is 30 + 994 =
// 1024.
const QRect kSecondArea(1280, 0, 1920, 1080);

TEST(KeptOnScreen, MovesAWindowBackInsideTheAvailableArea) {
    struct Case {
        const char* what;
        QRect window;
        QRect area;
        QPoint expected;
    };
    const Case cases[] = {
        {"inside: unchanged", {100, 200, 600, 400}, kArea, {100, 200}},
        {"touching the bottom right corner", {680, 624, 600, 400}, kArea, {680, 624}},
        {"past the right edge", {900, 200, 600, 400}, kArea, {680, 200}},
        {"past the bottom edge", {100, 800, 600, 400}, kArea, {100, 624}},
        {"past both", {1000, 900, 600, 400}, kArea, {680, 624}},
        {"under the bar at the top", {100, 0, 600, 400}, kArea, {100, 30}},
        {"left of the screen", {-50, 200, 600, 400}, kArea, {0, 200}},
        {"wider than the area: its left edge", {300, 200, 1400, 400}, kArea, {0, 200}},
        {"higher than the area: its title under the bar", {100, 100, 600, 1100}, kArea, {100, 30}},
        {"on the second screen", {2900, 900, 600, 400}, kSecondArea, {2600, 680}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A 600 x 400 window fits while its right edge is at most 1280 and its bottom at most
        // 1024: past the right it moves to 1280 - 600 = 680, past the bottom to 1024 - 400 = 624,
        // and on the second screen to 3200 - 600 = 2600 and 1080 - 400 = 680. A window larger than
        // the area keeps its left or top edge inside.
        EXPECT_EQ(gui::KeptOnScreen(c.window, c.area), c.expected);
    }
}

TEST(BesideOwner, TakesTheSideWithRoomTopEdgesLevel) {
    const QSize trend(680, 480);
    struct Case {
        const char* what;
        QRect owner;
        QRect area;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on the right", {20, 50, 500, 600}, kArea, {520, 50}},
        {"room only on the left", {700, 50, 500, 600}, kArea, {20, 50}},
        {"the panel where it opens on 1280 x 1024: no room, on the right as far as it goes",
         {20, 50, 950, 690},
         kArea,
         {600, 50}},
        {"no room, more on the left", {320, 50, 950, 690}, kArea, {0, 50}},
        {"low on the screen: up until it fits", {20, 700, 500, 300}, kArea, {520, 544}},
        {"on the second screen", {1300, 100, 950, 690}, kSecondArea, {2250, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the 680-pixel trend window: an owner ending at 520 leaves 520 + 680 = 1200, within
        // 1280, so it goes right; one ending at 1200 has no room there, and 700 - 680 = 20 fits on
        // the left. An owner spanning 20 to 970 fits on neither side and goes right as far as 1280
        // - 680 = 600, since 310 pixels are free there against 20. A low owner moves it up to 1024
        // - 480 = 544.
        EXPECT_EQ(gui::BesideOwner(c.owner, trend, c.area), c.expected);
    }
}

}  // namespace
}  // namespace brantor
