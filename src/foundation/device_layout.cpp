/*
 * Sorts screens into classes by width over height and shifts the edge pieces of a layout to suit.
 * DeviceUtils keeps its first measurement, with 0 meaning none yet, while IsIphoneX and
 * BigerIphoneX measure anew at each call.
 */
#include "foundation/device_layout.h"

#include "engine/depth_stack.h"
#include "engine/view.h"

namespace ostrevan {
namespace {

float CurrentRatio() {
    const Vec2 pixels = CurrentView().pixels;
    return pixels.x / pixels.y;
}

float MeasuredRatio() {
    if (DeviceUtils::android_ratio == 0) DeviceUtils::android_ratio = CurrentRatio();
    return DeviceUtils::android_ratio;
}

void Nudge(Object& parent, std::string_view name, Vec2 by) {
    if (Object* bar = parent.FindInside(name)) bar->MoveTo(bar->position.xy() + by);
}

}  // namespace

float DeviceUtils::android_ratio = 0;
int32_t DeviceUtils::offset = 0;

DEVICE_TYPE DeviceUtils::GetAndroidModel() {
    return MeasuredRatio() >= kPhoneRatio ? DEVICE_TYPE::IPHONE : DEVICE_TYPE::IPAD;
}

IPHONE_TYPE DeviceUtils::GetAndroidType() {
    const float ratio = MeasuredRatio();
    if (ratio <= 1.5f) return IPHONE_TYPE::IPHONE;
    // Half of what the width exceeds 480 by when the height is 320: a ratio of 2 gives (640 - 480)
    // / 2 = 80.
    if (offset == 0) offset = static_cast<int32_t>((ratio * 320 - 480) * 0.5f);
    if (ratio >= 1.8f) return IPHONE_TYPE::IPHONEX;
    return ratio >= 1.773f ? IPHONE_TYPE::IPHONE5 : IPHONE_TYPE::ANDROIDPHONE;
}

bool ZelCmn::IsIphoneX() { return CurrentRatio() > 2.16f; }
bool ZelCmn::BigerIphoneX() { return CurrentRatio() >= 2.169f; }

COMPONENT(KeepOut);

KeepOut& KeepOut::instance() {
    constexpr std::string_view kName = "KeepOut";
    if (Object* found = Object::Find(kName)) {
        if (auto* keep_out = found->Get<KeepOut>()) return *keep_out;
    }
    return Object::Create(std::string(kName)).Add<KeepOut>();
}

void KeepOut::ShowIphone5KeepOut() {
    constexpr float kWideOffset = 44;
    // This call must come before DeviceUtils::offset is used below, since it is what fills the
    // offset in.
    const IPHONE_TYPE type = ZelCmn::GetIphoneType();
    if (type == IPHONE_TYPE::IPHONE) return;
    const float by = type == IPHONE_TYPE::IPHONE5 ? kWideOffset : static_cast<float>(DeviceUtils::offset);
    Nudge(object(), "left_obj", {-by, 0});
    Nudge(object(), "right_obj", {by, 0});
    object().position = {0, 0, DepthStack::kFront};
}

COMPONENT(SelfAdaptUI);

void SelfAdaptUI::OnCreated() {
    // A tablet's view is 360 units high instead of 320, so its top and bottom edges each lie 20
    // units further out.
    constexpr float kSpread = 20;
    if (ZelCmn::GetDeviceType() != DEVICE_TYPE::IPAD) return;
    Nudge(object(), "TopObj1", {0, kSpread});
    Nudge(object(), "TopObj2", {0, kSpread});
    Nudge(object(), "BottomObj", {0, -kSpread});
}

}  // namespace ostrevan
