#pragma once

#include <cstdint>

#include "engine/component.h"

namespace ostrevan {

enum class DEVICE_TYPE : int32_t { IPHONE = 1, IPAD = 2 };
enum class IPHONE_TYPE : int32_t { IPHONE = 1, IPHONE5 = 2, ANDROIDPHONE = 3, IPHONEX = 4 };

// Classes of screens by their shape.
namespace DeviceUtils {

// Width over height, measured at first use.
extern float android_ratio;
// Half of a long screen's extra width, in design units; set by the first GetAndroidType.
extern int32_t offset;

DEVICE_TYPE GetAndroidModel();
IPHONE_TYPE GetAndroidType();

}  // namespace DeviceUtils

namespace ZelCmn {

inline DEVICE_TYPE GetDeviceType() { return DeviceUtils::GetAndroidModel(); }
inline IPHONE_TYPE GetIphoneType() { return DeviceUtils::GetAndroidType(); }
bool IsIphoneX();
bool BigerIphoneX();

}  // namespace ZelCmn

// Moves its children "left_obj" and "right_obj", the side bars, out to the edges of a long screen.
class KeepOut : public Component {
public:
    // The scene's own; else a new one, without bars, that leaves with the scene.
    static KeepOut& instance();
    void ShowIphone5KeepOut();
};

// On a tablet, spreads its children "TopObj1", "TopObj2" and "BottomObj" over the extra height.
class SelfAdaptUI : public Component {
    void OnCreated() override;
};

}  // namespace ostrevan
