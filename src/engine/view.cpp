/*
 * Converts between pixels, counted from the top left with y downward, and units, counted from the
 * centre with y upward.
 */
#include "engine/view.h"

#include <algorithm>

#include "engine/stage.h"

namespace ostrevan {
namespace {

constexpr Vec2 kPhoneSpace{480, 320};
constexpr Vec2 kTabletSpace{480, 360};

}  // namespace

View::View(Vec2 pixel_size) : pixels{std::max(pixel_size.x, 1.f), std::max(pixel_size.y, 1.f)} {
    const Vec2 least = pixels.x / pixels.y < kPhoneRatio ? kTabletSpace : kPhoneSpace;
    // The tighter side sets the scale, so the least space always fits and the other side shows
    // more: for 480 by 320, 1200 by 640 pixels give scale 2 and 600 by 320 units.
    pixels_per_unit = std::min(pixels.x / least.x, pixels.y / least.y);
    size = pixels / pixels_per_unit;
}

Vec2 View::ToPixel(Vec2 point) const { return pixels / 2 + Vec2{point.x, -point.y} * pixels_per_unit; }
Rect View::ToPixel(const Rect& area) const {
    return Rect::Around(ToPixel(area.centre()), area.size() * pixels_per_unit);
}
Vec2 View::FromPixel(Vec2 pixel) const { return (pixel - pixels / 2) * Vec2{1, -1} / pixels_per_unit; }

Screen& CurrentScreen() { return Stage::Current().screen(); }
View CurrentView() { return View(CurrentScreen().PixelSize()); }

void SetFocus(Component* component) { Stage::Current().input().SetFocus(component); }
Component* Focus() { return Stage::Current().input().focus(); }

}  // namespace ostrevan
