/*
 * Turns touches on a paged list into movement of its contents, with resistance past the edges, a
 * glide after release and a spring back into bounds. PagingDragContents finds the panel above it
 * and passes it press, drag and release. The panel feeds whole steps to uiPaging and gathers
 * momentum, which OnLateFrame spends once the finger is up. PagingSpringPanel, added to the
 * panel's own object when first needed, eases an out-of-bounds offset away over several frames
 * through the same MoveRelative.
 */
#include "foundation/paging/paging_draggable_panel.h"

#include <cmath>

#include "engine/clock.h"

namespace ostrevan {
namespace {

constexpr float kAtRest = 0.005f;
constexpr float kSnapStrength = 13;
constexpr float kHeldDamping = 9;
// A drag this far past the edge, as a share of the panel, meets full resistance.
constexpr float kOverdrag = 0.67f;

// What is left of a movement that loses `strength` thousandths of itself in each millisecond of this frame.
float KeptThisFrame(float strength) { return std::pow(1 - strength / 1000, std::round(Clock::FrameDelta() * 1000)); }

// Answers the shift nearest to zero that brings the contents into bounds. With half_view 50,
// contents from -30 to 250 allow -200 to -20, so they shift by -20. Contents smaller than the view
// need only lie inside it, hence the min and max.
float Constrain(float min, float max, float half_view) {
    const float to_start = -half_view - min;
    const float to_end = half_view - max;
    return std::clamp(0.f, std::min(to_start, to_end), std::max(to_start, to_end));
}

// The share of a drag let through: for a view of 300, an overshoot of 100.5 halves it and 201
// stops it. The early answer also avoids dividing zero by zero in an empty view.
float Give(float overshoot, float view) {
    return overshoot == 0 ? 1 : 1 - std::min(std::abs(overshoot) / (view * kOverdrag), 1.f);
}

}  // namespace

COMPONENT(PagingDragContents);

void PagingDraggablePanel::Press(bool pressed) {
    // Decided anew at press and release; Drag and OnLateFrame rely on the stored answer.
    mShouldMove = shouldMove();
    if (!mShouldMove) return;
    mPressed = pressed;
    if (pressed) {
        currentMomentum = {};
        DisableSpring();
    } else if (dragEffect == DragEffect::MomentumAndSpring) {
        uiPaging->DragCalmPagedScroll();
        RestrictVisibleWithinBounds();
    }
}

void PagingDraggablePanel::Drag(Vec2 delta) {
    if (!mShouldMove) return;
    Vec2 offset = delta * scale;
    if (dragEffect == DragEffect::MomentumAndSpring) {
        const Vec2 overshoot = ConstrainOffset(uiPaging->ContentBounds());
        offset = offset * Vec2{Give(overshoot.x, object().size.x), Give(overshoot.y, object().size.y)};
    }
    constexpr float kResponse = 0.67f;
    currentMomentum += offset * (momentumAmount / 100 * kResponse);
    MoveAbsolute(offset);
    SpringDrag();
}

void PagingDraggablePanel::MoveAbsolute(Vec2 offset) {
    const Transform world = object().WorldTransform();
    // Subtracting the converted origin drops the panel's position, leaving only its rotation and
    // scale.
    MoveRelative(world.ToLocal(offset) - world.ToLocal({}));
}

void PagingDraggablePanel::MoveRelative(Vec2 offset) {
    mBasedOnDelta += offset;
    // Only whole units are passed on and the remainder waits: two moves of 0.6 give 0, then 1, and
    // keep 0.2. Floor keeps the remainder from going negative.
    const Vec2 whole{std::floor(mBasedOnDelta.x), std::floor(mBasedOnDelta.y)};
    mBasedOnDelta -= whole;
    uiPaging->Drag(whole);
}

void PagingDraggablePanel::RestrictWithinBounds(bool instant, const Rect& bounds) {
    const Vec2 offset = ConstrainOffset(bounds);
    if (offset.Length() <= kAtRest) return DisableSpring();
    if (instant || dragEffect == DragEffect::None) {
        MoveRelative(offset);
    } else {
        PagingSpringPanel::Begin(object(), offset * scale, kSnapStrength);
    }
    currentMomentum = {};
}

void PagingDraggablePanel::RestrictVisibleWithinBounds() { RestrictWithinBounds(false, uiPaging->GetPagedBounds()); }

void PagingDraggablePanel::DisableSpring() {
    if (auto* spring = object().Get<PagingSpringPanel>()) spring->Stop();
}

void PagingDraggablePanel::SpringDrag() { uiPaging->MoveDrag(object().size.x); }

bool PagingDraggablePanel::shouldMove() const {
    if (uiPaging->disableDragIfNoPaged()) return false;
    if (!disableDragIfFits) return true;
    const Rect content = uiPaging->ContentBounds();
    const Vec2 hidden = content.size() - content.Intersection(object().LocalRect()).size();
    return (hidden * scale).Length() > kAtRest;
}

void PagingDraggablePanel::OnLateFrame() {
    // While held, momentum still fades, so a finger that rests before lifting leaves little glide.
    if (!mShouldMove || mPressed || currentMomentum.Length() <= kAtRest) {
        // What stands still stays where it is; only the momentum fades.
        Damp(kHeldDamping);
        return ChangedNothing();
    }
    MoveAbsolute(Damp(momentumStrength));
    RestrictWithinBounds(false, uiPaging->ContentBounds());
    SpringDrag();
}

Vec2 PagingDraggablePanel::ConstrainOffset(const Rect& bounds) const {
    const Vec2 half = object().size / 2;
    return {Constrain(bounds.min.x, bounds.max.x, half.x), Constrain(bounds.min.y, bounds.max.y, half.y)};
}

// Slows the momentum by one frame and answers how far it carried meanwhile.
Vec2 PagingDraggablePanel::Damp(float strength) {
    // Sums the shrinking steps of each millisecond, so the glide hardly depends on frame rate.
    // Momentum 10 at strength 9 over 16 ms keeps about 0.865 and travels about 9. Strength must
    // not be zero.
    constexpr float kTravelPerSecond = 60;
    const float kept = KeptThisFrame(strength);
    const Vec2 travelled = currentMomentum * (kTravelPerSecond * (1 - kept) / strength);
    currentMomentum = currentMomentum * kept;
    return travelled;
}

PagingSpringPanel& PagingSpringPanel::Begin(Object& panel, Vec2 target, float strength) {
    auto* spring = panel.Get<PagingSpringPanel>();
    if (!spring) spring = &panel.Add<PagingSpringPanel>();
    spring->StartRoutine("Ease", spring->Ease(target, strength));
    return *spring;
}

Routine PagingSpringPanel::Ease(Vec2 target, float strength) {
    constexpr float kThreshold = 0.5f;
    auto* panel = object().Get<PagingDraggablePanel>();
    for (Vec2 left = target; panel && left != Vec2{};) {
        co_await NextFrame();
        // The last half unit is taken whole, so `left` reaches exactly zero and the loop ends.
        const Vec2 step = left.Length() <= kThreshold ? left : left * (1 - KeptThisFrame(strength));
        left -= step;
        panel->MoveRelative(step);
        panel->SpringDrag();
    }
}

void PagingDragContents::OnTap(const Touch&) {
    if (auto* panel = object().GetAbove<PagingDraggablePanel>()) panel->currentMomentum = {};
}

bool PagingDragContents::OnDragStart(const Touch&) {
    draggablePanel = object().GetAbove<PagingDraggablePanel>();
    if (draggablePanel) draggablePanel->Press(true);
    // True even when the panel refuses to move; Drag then ignores the touches.
    return static_cast<bool>(draggablePanel);
}

void PagingDragContents::OnDrag(const Touch& touch) {
    if (draggablePanel) draggablePanel->Drag(touch.delta);
}

void PagingDragContents::OnDragEnd(const Touch&) {
    if (draggablePanel) draggablePanel->Press(false);
}

}  // namespace ostrevan
