/*
 * Checks ScreenMetrics' twip arithmetic: 15 twips per pixel at 96 dpi and 12 at 120, which is 1440
 * divided by the resolution. ToPixels drops the remainder, so 12500 / 15 = 833.3 gives 833.
 * ToPixelsCovering rounds up to 834, since 834 × 15 = 12510 covers 12500.
 */
#include <gtest/gtest.h>

#include "platform/screen_metrics.h"

namespace brantor {
namespace {

TEST(ScreenMetrics, TwipsFollowTheLogicalResolution) {
    const platform::ScreenMetrics usual(96, QSize(1280, 1024));
    EXPECT_EQ(usual.TwipsPerPixel(), 15);
    EXPECT_EQ(usual.ScreenTwips(), QSize(19200, 15360));
    EXPECT_EQ(usual.ToTwips(833), 12495);
    EXPECT_EQ(usual.ToPixels(12500), 833);
    EXPECT_EQ(usual.ToPixels(12495), 833);
    EXPECT_EQ(usual.ToPixels(-300), -20);
    EXPECT_EQ(usual.ToPixelsCovering(12500), 834);  // never smaller than asked
    EXPECT_EQ(usual.ToPixelsCovering(12510), 834);  // an exact fit takes no extra pixel
    EXPECT_EQ(usual.ToPixels(QRect(7620, 9000, 975, 316)), QRect(508, 600, 65, 22));

    const platform::ScreenMetrics large(120, QSize(1920, 1080));
    EXPECT_EQ(large.TwipsPerPixel(), 12);
    EXPECT_EQ(large.ScreenTwips(), QSize(23040, 12960));
    EXPECT_EQ(large.ToPixelsCovering(10000), 834);
}

}  // namespace
}  // namespace brantor
