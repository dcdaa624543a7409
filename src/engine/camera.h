#pragma once

#include <functional>
#include <optional>

#include "engine/component.h"

namespace ostrevan {

// Looks at its object's children as at a world that fills the screen. The player pans it by dragging, with momentum,
// and zooms it by pinching or with the wheel. The children's z may run to some thousands, to sort them by y.
class Camera : public Component {
public:
    // The point of the world that is in the middle of the screen.
    Vec2 centre() const { return centre_; }
    float zoom() const { return zoom_; }
    void LookAt(Vec2 centre);
    void SetZoom(float zoom);
    // The view stays inside the bounds, and is zoomed in as far as that takes.
    void SetBounds(const Rect& bounds);
    void SetZoomRange(float least, float most);
    Rect VisibleArea() const;
    // It is being dragged, or is still gliding.
    bool IsMoving() const;

    bool takes_input = true;
    std::function<void()> on_moved;
    // A tap that no child took, as a point of the world.
    std::function<void(Vec2)> on_tap;

private:
    void OnCreated() override;
    void OnFrame() override;
    bool TakesTouch(Vec2) const override { return true; }
    void OnPress(const Touch&) override { velocity_ = {}; }
    void OnTap(const Touch& touch) override;
    bool OnDragStart(const Touch&) override;
    void OnDrag(const Touch& touch) override;
    void OnDragEnd(const Touch&) override { dragging_ = false; }
    bool OnWheel(Vec2 position, float notches) override;
    bool OnPinch(Vec2 centre, float factor) override;

    void Place(Vec2 centre, float zoom);

    Vec2 centre_;
    float zoom_ = 1;
    float least_zoom_ = 1;
    float most_zoom_ = 1;
    std::optional<Rect> bounds_;
    bool dragging_ = false;
    Vec2 dragged_this_frame_;
    Vec2 velocity_;
};

}  // namespace ostrevan
