#include "engine/pointer_router.h"

#include <utility>

#include "engine/stage.h"
#include "engine/view.h"

namespace ostrevan {
namespace {

constexpr float kDragThreshold = 5;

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
    touched_ = pressed_ = HitTest(point);
    if (!focus_.Is(pressed_.get())) SetFocus(nullptr);
    if (pressed_) pressed_->OnPress(first_->touch);
}

void PointerRouter::Move(int64_t id, Vec2 point) {
    if (!first_) return;
    if (second_ && (id == first_->id || id == second_->id)) return Pinch(id == first_->id ? *first_ : *second_, point);
    if (id != first_->id) return;

    Touch& touch = first_->touch;
    touch.delta = point - (dragging_ ? touch.position : touch.start);
    touch.position = point;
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
    if (pressed.Is(HitTest(point))) pressed->OnTap(touch);
}

void PointerRouter::EndPress() {
    if (Component* pressed = std::exchange(pressed_, nullptr).get()) pressed->OnRelease();
}

void PointerRouter::EndDrag() {
    if (Component* dragged = std::exchange(dragged_, nullptr).get()) dragged->OnDragEnd(first_->touch);
}

}  // namespace ostrevan
