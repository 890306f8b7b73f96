/*
 * Checks how offsets from a corner, an edge or the middle of the window become screen points, and
 * how much room a wide window leaves beside the design area.
 */
#include "UI/ScreenPoint.h"

#include <gmock/gmock.h>

#include "core/Singleton.h"
#include "scene/Viewport.h"

namespace qan::test {
namespace {

class ScreenPoint : public testing::Test {
protected:
    // The viewport is shared, so it is dropped here to keep its sizes from the next test.
    ~ScreenPoint() override { purgeSingletons(); }

    static void openWindow(Size size) {
        Viewport::sharedInstance().setSurfaceSize(size);
        Viewport::sharedInstance().setDesignSize({960, 640}, ScalePolicy::FixedHeight);
    }
};

TEST_F(ScreenPoint, PlacesOffsetsFromTheWindowsAnchorsAndCentresTheDesignArea) {
    openWindow({1136, 640});
    EXPECT_EQ(VQXGetScreenPoint(-45, -45, kAlignTopRight), Vec2(1091, 595));
    EXPECT_EQ(VQXGetScreenPoint(0, 0, kAlignCenter), Vec2(568, 320));
    EXPECT_EQ(VQXGetScreenPoint({15, -35}, kAlignTopLeft), Vec2(15, 605));
    EXPECT_EQ(VQXGetScreenPoint(-120, 35, kAlignBottomRight), Vec2(1016, 35));
    EXPECT_EQ(VQXGetScreenPoint(10, 0, kAlignLeft), Vec2(10, 320));
    // (1136 - 960) / 2 = 88 on either side, as the height of 640 fits without scaling.
    EXPECT_EQ(getHorizonSpace(), 88);

    openWindow({960, 640});
    EXPECT_EQ(VQXGetScreenPoint(0, 0, kAlignTop), Vec2(480, 640));
    EXPECT_EQ(getHorizonSpace(), 0);
}

}  // namespace
}  // namespace qan::test
