#include "engine/ui/slider.h"

#include <cmath>

#include "engine/view.h"

namespace ostrevan {

void Slider::Configure(const Element& element) {
    ProgressBar::Configure(element);
    on_change = ReadHandler(element, "on-change", object());
}

void Slider::SetValue(float wanted) {
    const float former = value();
    SetValueQuietly(wanted);
    if (value() != former) Fire(on_change, value());
}

float Slider::LocalX(Vec2 world) const { return object().WorldTransform().ToLocal(world).x; }

float Slider::ShareAt(float x) const { return (x - Travel().min.x) / Travel().size().x; }

// A finger is no finer than a pixel, and a mouse names a pixel by its corner. Within a pixel of a landmark (an end, the
// middle, a quarter, a tenth) the finger is taken to mean the landmark: the pixel that shows the middle gives half at
// any size of screen, where the arithmetic of the place alone may leave a hair below, which a count cuts down. Finer
// marks are left alone, so as not to pull a finger across the steps of a count.
float Slider::Landmark(float share) const {
    const float pixels = CurrentView().pixels_per_unit * std::abs(object().WorldTransform().scale.x);
    const float reach = 1 / (pixels * Travel().size().x);
    for (const float parts : {1.f, 2.f, 4.f, 10.f}) {
        const float round = std::round(share * parts) / parts;
        if (std::abs(round - share) <= reach) return round;
    }
    return share;
}

bool Slider::OnKnob(float x) const {
    const Rect knob = KnobArea();
    return knob.size().x > 0 && knob.min.x <= x && x <= knob.max.x;
}

// A tap on the knob leaves it where it stands: the finger's pixel is never quite its place.
void Slider::OnTap(const Touch& touch) {
    if (!enabled() || OnKnob(LocalX(touch.start))) return;
    SetValue(Landmark(ShareAt(LocalX(touch.position))));
}

// An upright drag is left to the list that the slider may be in.
bool Slider::OnDragStart(const Touch& touch) {
    if (!enabled() || std::abs(touch.delta.x) < std::abs(touch.delta.y)) return false;
    const float down = LocalX(touch.start);
    grabbed_at_ = OnKnob(down) ? value() - ShareAt(down) : 0;
    return true;
}

void Slider::OnDrag(const Touch& touch) {
    if (enabled()) SetValue(Landmark(ShareAt(LocalX(touch.position)) + grabbed_at_));
}

}  // namespace ostrevan
