#include "foundation/device_layout.h"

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

}  // namespace
}  // namespace ostrevan
