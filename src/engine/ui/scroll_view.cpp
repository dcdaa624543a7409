/*
 * Scrolls by laying the content out in a rectangle shifted by the scrolled distance. Touches, the
 * wheel and code change that distance between layouts; the next layout measures the range and,
 * unless the movement is elastic, clamps the distance to it. After a drag, OnFrame glides or
 * springs back until the view settles, then ends the elastic state.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/painter.h"
#include "engine/stage.h"

namespace ostrevan {
namespace {

constexpr float kWheelStep = 36;
constexpr float kFriction = 3.5f;  // these three are rates of decay, per second
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kSlowest = 6;  // units a second
constexpr float kFurthestOvershoot = 50;
constexpr float kSettled = 0.2f;
constexpr float kThumbWidth = 3;
constexpr float kThumbMargin = 1.5f;
constexpr float kShortestThumb = 14;

}  // namespace

ScrollView::ScrollView() : Widget(Box::Flow::kColumn) { solid_ = true; }

void ScrollView::Configure(const Element& element) {
    object().clips_children = true;
    Widget::Configure(element);
    thumb_ = ReadSprite(element, "thumb");
}

void ScrollView::ScrollTo(float distance) {
    velocity_ = 0;
    elastic_ = dragging_;
    // ArrangeContent clamps once the range is known, which lets ScrollToEnd pass an unbounded
    // distance. A drag's elastic state turns that off, so the clamp happens here, against the last
    // range.
    if (dragging_) distance = std::clamp(distance, 0.f, range_);
    scrolled_ = distance;
    Invalidate();
}

void ScrollView::Reveal(const Object& inside) {
    Reflow();
    const Transform own = object().WorldTransform();
    const Rect target = inside.WorldRect();
    const float one_end = Along(own.ToLocal(target.min));
    const float other_end = Along(own.ToLocal(target.max));
    const float half = std::abs(Along(object().size)) / 2;
    // Ends are measured from the view's middle. In a view 100 long, an object from 60 to 80 needs
    // 80 - 50 = 30 forward, and one from -70 to -40 needs 20 back. One longer than the view is
    // never moved forward past its own start.
    const float forward = std::max(std::max(one_end, other_end) - half, 0.f);
    ScrollTo(scrolled_ + std::min(forward, std::min(one_end, other_end) + half));
    Reflow();
}

Extent ScrollView::ContentWidth() {
    const Extent content = Widget::ContentWidth();
    // Along the scrolling axis the least is 0, so the view may be smaller than its content.
    return {sideways() ? 0 : content.least, content.natural};
}

Extent ScrollView::ContentHeight(float width) {
    // A row is measured at its natural width, since ArrangeContent gives it that much even in a
    // narrower view.
    if (sideways()) return Widget::ContentHeight(std::max(width, Widget::ContentWidth().natural));
    return {0, Widget::ContentHeight(width).natural};
}

void ScrollView::ArrangeContent(const Rect& area) {
    const float content = sideways() ? Widget::ContentWidth().natural : Widget::ContentHeight(area.size().x).natural;
    range_ = std::max(content - std::abs(Along(area.size())), 0.f);
    if (!elastic_) scrolled_ = std::clamp(scrolled_, 0.f, range_);
    const Vec2 direction = sideways() ? Vec2{1, 0} : Vec2{0, -1};
    // Sideways, a view from 0 to 100 with 250 of content has a range of 150; scrolled by 40, the
    // content lies from -40 to 210.
    Rect whole{area.min - direction * scrolled_, area.max - direction * scrolled_};
    (sideways() ? whole.max : whole.min) += direction * range_;
    Widget::ArrangeContent(whole);
}

// The thumb runs just outside the content, in the padding of the view or of its parent.
void ScrollView::Paint(Painter& painter) {
    PaintBackground(painter);
    if (!thumb_ || range_ < kSettled) return;
    const Rect area = ContentArea();
    const float room = std::abs(Along(area.size()));
    const float length = std::max(room * room / (room + range_), kShortestThumb);
    const float middle = length / 2 + (room - length) * std::clamp(scrolled_ / range_, 0.f, 1.f);
    const float aside = kThumbMargin + kThumbWidth / 2;
    painter.Draw(*thumb_, sideways() ? Rect::Around({area.min.x + middle, area.min.y - aside}, {length, kThumbWidth})
                                     : Rect::Around({area.max.x + aside, area.max.y - middle}, {kThumbWidth, length}));
}

float ScrollView::Overshoot() const { return scrolled_ - std::clamp(scrolled_, 0.f, range_); }

void ScrollView::MoveBy(float distance) {
    scrolled_ = std::clamp(scrolled_ + distance, -kFurthestOvershoot, range_ + kFurthestOvershoot);
    Invalidate();
}

bool ScrollView::OnDragStart(const Touch& touch) {
    const bool across = std::abs(Along(touch.delta)) < touch.delta.Length() / 3;
    if (range_ < kSettled || across) return false;
    velocity_ = 0;
    return dragging_ = elastic_ = true;
}

void ScrollView::OnDrag(const Touch& touch) {
    const Transform own = object().WorldTransform();
    const float distance = -Along(own.ToLocal(touch.position) - own.ToLocal(touch.position - touch.delta));
    dragged_this_frame_ += distance;
    const bool outward = Overshoot() * distance > 0;
    // Resistance grows with the overshoot: 25 past an end, an outward movement of 8 counts for 2,
    // and at 50 for nothing.
    MoveBy(outward ? distance * (1 - std::abs(Overshoot()) / kFurthestOvershoot) / 2 : distance);
}

bool ScrollView::OnWheel(Vec2, float notches) {
    if (range_ < kSettled) return false;
    ScrollTo(std::clamp(scrolled_ - notches * kWheelStep, 0.f, range_));
    return true;
}

void ScrollView::OnFrame() {
    const float seconds = Clock::FrameDelta();
    if (!elastic_ || seconds <= 0) return ChangedNothing();
    const float dragged = std::exchange(dragged_this_frame_, 0);
    if (dragging_ || std::abs(velocity_) > kSlowest || std::abs(Overshoot()) > kSettled)
        Stage::Current().WantEveryFrame();
    if (dragging_) {
        // The old speed fades by elapsed time, not by frame, and a finger held still before
        // release leaves little momentum.
        velocity_ = Lerp(dragged / seconds, velocity_, std::exp(-kVelocitySmoothing * seconds));
    } else if (std::abs(Overshoot()) > kSettled) {
        velocity_ = 0;
        MoveBy(-Overshoot() * (1 - std::exp(-kSpring * seconds)));
    } else if (std::abs(velocity_) > kSlowest) {
        const float kept = std::exp(-kFriction * seconds);
        // The decaying speed is summed over the whole frame, so the length of a glide hardly
        // depends on the frame rate.
        MoveBy(velocity_ * (1 - kept) / kFriction);
        velocity_ *= kept;
    } else {
        // This clears elastic_, so the next layout trims the last hair of overshoot and later
        // frames return early.
        ScrollTo(scrolled_);
    }
}

}  // namespace ostrevan
