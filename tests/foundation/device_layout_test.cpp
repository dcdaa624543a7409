/*
 * Runs the screen classification and the side bars against a range of pixel sizes on a bare stage.
 * The same shared values link both tests: a case sets the screen size, clears the cached ratio and
 * offset, and then asks for the layout. The offset worked out from the shape is also the distance
 * each bar moves outward.
 */
#include "foundation/device_layout.h"

#include "engine/depth_stack.h"

#include "tests/support/bare_stage.h"

namespace ostrevan {
namespace {

using DeviceLayout = test::BareStage;

TEST_F(DeviceLayout, ClassesScreensByTheirShape) {
    struct Case {
        Vec2 pixels;
        int device, phone, offset;
        bool long_screen, longer_screen;
        float design_height;
    };
    // A nonzero offset is half the width beyond 480 at the design height, cut to a whole number:
    // 1280x720 at height 320 is 568.9 wide, and (568.9 - 480) / 2 = 44.4 gives 44. The 4:3 screen
    // is exactly 480 wide at height 360, so it gets 0.
    for (const Case& each : {
             Case{{1024, 768}, 2, 1, 0, false, false, 360},
             Case{{960, 640}, 1, 1, 0, false, false, 320},
             Case{{1920, 1200}, 1, 3, 16, false, false, 320},
             Case{{1280, 720}, 1, 2, 44, false, false, 320},
             Case{{2160, 1080}, 1, 4, 80, false, false, 320},
             Case{{2340, 1080}, 1, 4, 106, true, false, 320},
             Case{{2400, 1080}, 1, 4, 115, true, true, 320},
         }) {
        SCOPED_TRACE(each.pixels.x);
        screen.pixels = each.pixels;
        // Both values outlive a case, so they are cleared before the calls below fill the offset
        // in again.
        DeviceUtils::android_ratio = 0;
        DeviceUtils::offset = 0;
        EXPECT_EQ(ZelCmn::GetDeviceType(), DEVICE_TYPE{each.device});
        EXPECT_EQ(ZelCmn::GetIphoneType(), IPHONE_TYPE{each.phone});
        EXPECT_EQ(DeviceUtils::offset, each.offset);
        EXPECT_EQ(ZelCmn::IsIphoneX(), each.long_screen);
        EXPECT_EQ(ZelCmn::BigerIphoneX(), each.longer_screen);
        EXPECT_FLOAT_EQ(CurrentView().size.y, each.design_height);
    }
}

TEST_F(DeviceLayout, TheSideBarsMoveOutOnlyOnLongScreens) {
    struct Case {
        Vec2 pixels;
        float by;
    };
    for (const Case& each :
         {Case{{960, 640}, 0}, Case{{1280, 720}, 44}, Case{{1920, 1200}, 16}, Case{{2340, 1080}, 106}}) {
        SCOPED_TRACE(each.pixels.x);
        screen.pixels = each.pixels;
        DeviceUtils::android_ratio = 0;
        DeviceUtils::offset = 0;
        Object& bars = Object::Create("KeepOut");
        bars.Add<KeepOut>();
        Object& left = Object::Create("left_obj", &bars);
        Object& right = Object::Create("right_obj", &bars);
        left.MoveTo({-200, 5});
        right.MoveTo({200, 5});
        RunFrames(1);

        KeepOut::instance().ShowIphone5KeepOut();
        EXPECT_EQ(left.position.xy(), (Vec2{-200 - each.by, 5}));
        EXPECT_EQ(right.position.xy(), (Vec2{200 + each.by, 5}));
        // The parent comes to the front only when the bars have moved; at offset 0 its depth stays
        // as it was.
        EXPECT_EQ(bars.position.z, each.by == 0 ? 0 : DepthStack::kFront);
        // The next case creates another object of the same name, so this one has to be gone first.
        bars.Destroy();
        RunFrames(1);
    }
    // Without a scene's own, the bars are nowhere, and nothing moves.
    screen.pixels = {1280, 720};
    KeepOut::instance().ShowIphone5KeepOut();
    EXPECT_EQ(Object::Find("KeepOut")->children().size(), 0U);
}

}  // namespace
}  // namespace ostrevan
