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

// An upright drag is left to the list that the slider may be in.
bool Slider::OnDragStart(const Touch& touch) { return enabled() && std::abs(touch.delta.x) >= std::abs(touch.delta.y); }

void Slider::OnDrag(const Touch& touch) {
    if (!enabled()) return;
    const Rect travel = Travel();
    SetValue((object().WorldTransform().ToLocal(touch.position).x - travel.min.x) / travel.size().x);
}

}  // namespace ostrevan
