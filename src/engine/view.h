#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace ostrevan {

class Component;
class Screen;

// How the design space (origin at the centre, y up) lies on the screen's pixels (origin at the top left, y down).
struct View {
    // At least 480 by 320 units, 360 high on a tablet, and as much wider as the screen is long.
    explicit View(Vec2 pixel_size);

    Vec2 ToPixel(Vec2 point) const;
    Rect ToPixel(const Rect& area) const;
    Vec2 FromPixel(Vec2 pixel) const;

    Vec2 pixels;
    Vec2 size;
    float pixels_per_unit;
};

// A screen shorter than this, width over height, is a tablet's.
inline constexpr float kPhoneRatio = 1.334f;

Screen& CurrentScreen();
View CurrentView();

// Typed text and keys go to the component that has the focus. A press anywhere else takes it away.
void SetFocus(Component* component);
Component* Focus();

}  // namespace ostrevan
