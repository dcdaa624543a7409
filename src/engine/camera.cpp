/*
 * Turns drags, pinches and wheel notches into a centre and a zoom, and shows them by moving and
 * scaling its own object. Changes to either go through Place, which applies the limits, updates
 * the object and reports a move. OnDrag moves the view at once and also adds up the frame's
 * travel, from which OnFrame derives the speed that carries on as a glide after release.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/view.h"

namespace ostrevan {
namespace {

constexpr float kWorldZScale = 1e-5f;
constexpr float kZoomPerNotch = 1.12f;
constexpr float kFriction = 5;  // a second
constexpr float kRestSpeed = 6;
constexpr float kVelocitySmoothing = 0.5f;

}  // namespace

COMPONENT(Camera);

void Camera::LookAt(Vec2 centre) {
    velocity_ = {};
    Place(centre, zoom_);
}

void Camera::SetZoom(float zoom) { Place(centre_, zoom); }

void Camera::SetBounds(const Rect& bounds) {
    bounds_ = bounds;
    Place(centre_, zoom_);
}

void Camera::SetZoomRange(float least, float most) {
    least_zoom_ = least;
    most_zoom_ = most;
    Place(centre_, zoom_);
}

Rect Camera::VisibleArea() const { return Rect::Around(centre_, CurrentView().size / zoom_); }

bool Camera::IsMoving() const { return dragging_ || velocity_.Length() > kRestSpeed; }

void Camera::OnCreated() { object().scale.z = kWorldZScale; }

void Camera::OnFrame() {
    const float seconds = Clock::FrameDelta();
    const Vec2 dragged = std::exchange(dragged_this_frame_, {});
    if (IsMoving()) Stage::Current().WantEveryFrame();
    Vec2 glide;
    if (dragging_ && seconds > 0) {
        // A finger held still adds no travel, so the speed halves each frame and a drag that stops
        // before release hardly glides.
        velocity_ = Lerp(velocity_, dragged / seconds, kVelocitySmoothing);
    } else if (velocity_.Length() > kRestSpeed) {
        // The glide is the decaying speed summed over the frame, which keeps its length nearly
        // independent of the frame rate: from 1000 a second it runs about 199.
        const float kept = std::exp(-kFriction * seconds);
        glide = velocity_ * ((1 - kept) / kFriction);
        velocity_ = velocity_ * kept;
    }
    // Also at rest, since the screen may have changed its size.
    const Vec2 centre = centre_;
    const float zoom = zoom_;
    const Vec3 position = object().position;
    const Vec3 scale = object().scale;
    Place(centre_ + glide, zoom_);
    if (centre == centre_ && zoom == zoom_ && position == object().position && scale == object().scale)
        ChangedNothing();
}

void Camera::OnTap(const Touch& touch) {
    if (const auto tap = on_tap) tap(object().WorldTransform().ToLocal(touch.position));
}

bool Camera::OnDragStart(const Touch&) {
    velocity_ = {};
    return dragging_ = takes_input;
}

void Camera::OnDrag(const Touch& touch) {
    dragged_this_frame_ -= touch.delta / zoom_;
    Place(centre_ - touch.delta / zoom_, zoom_);
}

bool Camera::OnWheel(Vec2 position, float notches) { return OnPinch(position, std::pow(kZoomPerNotch, notches)); }

bool Camera::OnPinch(Vec2 centre, float factor) {
    if (!takes_input) return false;
    const Vec2 held = centre_ + centre / zoom_;
    // Zoom first, as Place may limit it; the centre must suit the zoom really reached for the held
    // point to stay under the fingers.
    SetZoom(zoom_ * factor);
    LookAt(held - centre / zoom_);
    return true;
}

void Camera::Place(Vec2 centre, float zoom) {
    zoom = std::clamp(zoom, least_zoom_, most_zoom_);
    if (bounds_) {
        const Vec2 view = CurrentView().size;
        // A view 1000 wide in bounds 2000 wide needs a zoom of at least 0.5, even where that
        // exceeds most_zoom_.
        zoom = std::max({zoom, view.x / bounds_->size().x, view.y / bounds_->size().y});
        const Rect room = {bounds_->min + view / (2 * zoom), bounds_->max - view / (2 * zoom)};
        // At that zoom the room shrinks to a point and rounding may cross its ends, which
        // std::clamp does not allow.
        centre = {std::max(room.min.x, std::min(centre.x, room.max.x)),
                  std::max(room.min.y, std::min(centre.y, room.max.y))};
    }
    const bool moved = centre != centre_ || zoom != zoom_;
    centre_ = centre;
    zoom_ = zoom;
    object().SetScale(zoom);
    object().MoveTo(-centre * zoom);
    // Called through a copy, so the callback may replace on_moved while it runs.
    if (const auto tell = moved ? on_moved : nullptr) tell();
}

}  // namespace ostrevan
