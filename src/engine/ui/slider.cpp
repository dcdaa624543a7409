#include "engine/ui/slider.h"

#include <cmath>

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

bool Slider::OnKnob(float x) const {
    const Rect knob = KnobArea();
    return knob.size().x > 0 && knob.min.x <= x && x <= knob.max.x;
}

// A tap on the knob leaves it where it stands: the finger's pixel is never quite its place.
void Slider::OnTap(const Touch& touch) {
    if (!enabled() || OnKnob(LocalX(touch.start))) return;
    SetValue(ShareAt(LocalX(touch.position)));
}

// An upright drag is left to the list that the slider may be in.
bool Slider::OnDragStart(const Touch& touch) {
    if (!enabled() || std::abs(touch.delta.x) < std::abs(touch.delta.y)) return false;
    const float down = LocalX(touch.start);
    grabbed_at_ = OnKnob(down) ? value() - ShareAt(down) : 0;
    return true;
}

void Slider::OnDrag(const Touch& touch) {
    if (enabled()) SetValue(ShareAt(LocalX(touch.position)) + grabbed_at_);
}

}  // namespace ostrevan
