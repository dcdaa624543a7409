#include "engine/pointer_router.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/view.h"

namespace ostrevan {
namespace {

constexpr float kDragThreshold = 5;
// A control that has come under the finger takes no press for as long as a double tap lasts.
constexpr double kUnseenFor = 1. / 3;
// What stands within this of where it stood has not moved.
constexpr float kSamePlace = 0.5f;
// Of what the finger has seen at its place.
constexpr size_t kMostSeen = 8;

template <class Offer>
Component* OfferUpward(const Component* start, Offer offer) {
    for (Object* object = start ? &start->object() : nullptr; object; object = object->parent()) {
        for (Component* component : std::vector(object->components())) {
            if (offer(*component)) return component;
        }
    }
    return nullptr;
}

}  // namespace

Component* PointerRouter::HitTest(Vec2 point) { return HitAmong(Stage::Current().roots(), {}, point).component; }

PointerRouter::Hit PointerRouter::HitAmong(const std::vector<Object*>& objects, const Transform& parent, Vec2 point) {
    Hit nearest;
    for (const Object* object : objects) {
        if (!object->active()) continue;
        const Hit hit = HitIn(*object, parent.Then(*object), point);
        if (hit.component && (!nearest.component || hit.z <= nearest.z)) nearest = hit;
    }
    return nearest;
}

PointerRouter::Hit PointerRouter::HitIn(const Object& object, const Transform& transform, Vec2 point) {
    if (transform.scale.x == 0 || transform.scale.y == 0) return {};
    const Vec2 local = transform.ToLocal(point);
    if (!object.clips_children || object.LocalRect().Contains(local)) {
        if (const Hit inside = HitAmong(object.children(), transform, point); inside.component) return inside;
    }
    for (Component* component : object.components()) {
        if (component->TakesTouch(local)) return {component, transform.z};
    }
    return {};
}

PointerRouter::Underneath PointerRouter::Underneath::Of(Component* component) {
    Underneath found;
    if (!component) return found;
    Object& object = component->object();
    found.middle = object.WorldRect().centre();
    found.size = object.size;
    for (Object* each = &object; each; each = each->parent()) {
        found.path.insert(0, "/" + each->name());
        found.window = each;
    }
    return found;
}

// A pulse swings a control about its middle and leaves its size as laid out: it has not moved.
bool PointerRouter::Underneath::IsTheSame(const Underneath& other) const {
    const auto near = [](Vec2 a, Vec2 b) {
        return std::abs(a.x - b.x) <= kSamePlace && std::abs(a.y - b.y) <= kSamePlace;
    };
    return window.get() == other.window.get() && path == other.path && near(middle, other.middle) &&
           near(size, other.size);
}

bool PointerRouter::Remembers(const Underneath& one) const {
    return std::ranges::any_of(seen_, [&](const Underneath& each) { return each.IsTheSame(one); });
}

PointerRouter::Underneath PointerRouter::Judge(Vec2 point, Component* hit, bool finger_moved) const {
    Underneath now = Underneath::Of(hit);
    if (finger_moved || pointer_ != point) return now;
    if (now.IsTheSame(under_)) return under_;
    // What the finger saw here before a moment's cover, such as the busy overlay, is known when it comes back.
    if (!Remembers(now)) now.since = Clock::FrameTime();
    return now;
}

void PointerRouter::See(Vec2 point, Component* hit, bool finger_moved) {
    Underneath now = Judge(point, hit, finger_moved);
    if (finger_moved || pointer_ != point) {
        seen_.clear();
    } else if (!now.IsTheSame(under_) && Seen(under_) && !under_.path.empty() && !Remembers(under_)) {
        if (seen_.size() == kMostSeen) seen_.erase(seen_.begin());
        seen_.push_back(under_);
    }
    pointer_ = point;
    under_ = std::move(now);
}

bool PointerRouter::Seen(const Underneath& one) { return Clock::FrameTime() - one.since >= kUnseenFor; }

void PointerRouter::Look() {
    if (pointer_) See(*pointer_, HitTest(*pointer_), std::exchange(pointer_moved_, false));
}

bool PointerRouter::JustCame(Vec2 point) const {
    Component* hit = HitTest(point);
    return hit && !Seen(Judge(point, hit, pointer_moved_));
}

void PointerRouter::Route(const InputEvent& event) {
    const Vec2 point = CurrentView().FromPixel(event.pixel);
    switch (event.kind) {
        case InputEvent::Kind::kDown: return Down(event.finger, point);
        case InputEvent::Kind::kMove: return Move(event.finger, point);
        case InputEvent::Kind::kUp: return Up(event.finger, point);
        case InputEvent::Kind::kWheel:
            OfferUpward(HitTest(point), [&](Component& each) { return each.OnWheel(point, event.wheel); });
            return;
        case InputEvent::Kind::kText:
            if (Component* typist = focus()) typist->OnText(event.text);
            return;
        case InputEvent::Kind::kKey:
            if (Component* typist = focus()) typist->OnKey(event.key);
            return;
        default: return;
    }
}

void PointerRouter::SetFocus(Component* component) {
    if (focus_.get() == component) return;
    if (Component* former = std::exchange(focus_, component).get()) former->OnFocusLost();
}

Component* PointerRouter::focus() const { return focus_ && focus_->object().ActiveInScene() ? focus_.get() : nullptr; }

void PointerRouter::Down(int64_t id, Vec2 point) {
    if (second_) return;
    EndPress();
    EndDrag();
    if (first_ && first_->id != id) {
        second_ = {id, {point, point}};
        return;
    }
    first_ = {id, {point, point}};
    dragging_ = false;
    touched_ = HitTest(point);
    // What came under a finger that stayed put since the last frame has only just come.
    See(point, touched_.get(), std::exchange(pointer_moved_, false));
    // What has just come under the finger may still be dragged, as a list that is refreshed is scrolled.
    pressed_ = Seen(under_) ? touched_ : nullptr;
    // The focus leaves once the gesture has been handled, so that a field is not checked as it is left when that
    // very tap closes its window.
    left_ = focus_.Is(pressed_.get()) ? Handle<Component>() : focus_;
    if (pressed_) pressed_->OnPress(first_->touch);
}

void PointerRouter::Move(int64_t id, Vec2 point) {
    if (!first_) return;
    if (second_ && (id == first_->id || id == second_->id)) return Pinch(id == first_->id ? *first_ : *second_, point);
    if (id != first_->id) return;

    Touch& touch = first_->touch;
    touch.delta = point - (dragging_ ? touch.position : touch.start);
    touch.position = point;
    pointer_ = point;
    pointer_moved_ = true;
    if (!dragging_ && touch.delta.Length() > kDragThreshold) {
        dragging_ = true;
        dragged_ = OfferUpward(touched_.get(), [&](Component& each) { return each.OnDragStart(touch); });
        // With nothing to drag, a finger that slips a little still taps.
        if (dragged_) EndPress();
    }
    if (dragged_) dragged_->OnDrag(touch);
}

void PointerRouter::Pinch(Finger& moved, Vec2 point) {
    const Vec2& a = first_->touch.position;
    const Vec2& b = second_->touch.position;
    const float before = (a - b).Length();
    moved.touch.position = point;
    const float after = (a - b).Length();
    if (before < 1 || after < 1) return;
    OfferUpward(touched_.get(), [&](Component& each) { return each.OnPinch((a + b) / 2, after / before); });
}

void PointerRouter::Up(int64_t id, Vec2 point) {
    if (!first_ || (id != first_->id && !(second_ && id == second_->id))) return;
    const Touch touch{point, first_->touch.start};
    const Handle<Component> pressed = pressed_;
    EndPress();
    EndDrag();
    first_ = second_ = std::nullopt;
    Component* const hit = HitTest(point);
    // Seen before the tap can change it, however the finger slipped on the way: what the tap brings there comes after.
    See(point, hit, std::exchange(pointer_moved_, false));
    if (pressed.Is(hit)) pressed->OnTap(touch);
    // Unless the tap took the focus elsewhere.
    if (left_ && focus_.Is(std::exchange(left_, {}).get())) SetFocus(nullptr);
}

void PointerRouter::EndPress() {
    if (Component* pressed = std::exchange(pressed_, nullptr).get()) pressed->OnRelease();
}

void PointerRouter::EndDrag() {
    if (Component* dragged = std::exchange(dragged_, nullptr).get()) dragged->OnDragEnd(first_->touch);
}

}  // namespace ostrevan
