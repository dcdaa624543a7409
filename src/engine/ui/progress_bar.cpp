/*
 * A share from 0 to 1 becomes one point along the knob's travel, where the fill ends and the knob
 * stands. Slider turns touches back into shares over the same stretch.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>

#include "engine/layout/element.h"
#include "engine/painter.h"

namespace ostrevan {

void ProgressBar::Configure(const Element& element) {
    Widget::Configure(element);
    track_ = ReadSprite(element, "track");
    bar_ = ReadSprite(element, "bar");
    knob_ = ReadSprite(element, "knob");
    reversed_ = element.Flag("reverse");
    // Qualified, so that Slider's override does not fire a change handler during configuration.
    ProgressBar::SetValue(element.Number("value"));
}

void ProgressBar::SetValue(float value) { value_ = value > 0 ? std::min(value, 1.f) : 0; }

Rect ProgressBar::Travel() const {
    // A knob 20 wide on a bar 200 wide travels from -90 to 90: a value of 0.25 puts it at -45, or
    // at 45 when reversed. Slider divides by this width, hence the least of 1.
    return Rect::Around({}, {std::max(object().size.x - (knob_ ? knob_->size.x : 0), 1.f), object().size.y});
}

Rect ProgressBar::KnobArea() const {
    if (!knob_) return {};
    return Rect::Around({Lerp(Travel().min.x, Travel().max.x, reversed_ ? 1 - value_ : value_), 0}, knob_->size);
}

void ProgressBar::Paint(Painter& painter) {
    PaintBackground(painter);
    const Rect area = Rect::Around({}, {object().size.x, track_ ? track_->size.y : object().size.y});
    const Color tint = enabled() ? kWhite : StateTint();
    if (track_) painter.Draw(*track_, area, tint);

    const float edge = Lerp(Travel().min.x, Travel().max.x, reversed_ ? 1 - value_ : value_);
    Rect filled = area;
    (reversed_ ? filled.min : filled.max).x = edge;
    if (bar_ && value_ > 0) painter.Draw(*bar_, area, tint, filled);
    if (knob_) painter.Draw(*knob_, KnobArea(), StateTint());
}

}  // namespace ostrevan
