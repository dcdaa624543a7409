#pragma once

#include "engine/ui/widget.h"

namespace ostrevan {

// A clipped column or grid, or a row that scrolls sideways, moved by dragging, with momentum, or by the wheel.
class ScrollView : public Widget {
public:
    ScrollView();

    void Configure(const Element& element) override;

    // These take children added in this frame into account.
    void ScrollToStart() { ScrollTo(0); }
    void ScrollToEnd() { ScrollTo(kUnbounded); }
    void ScrollTo(float distance);
    // Moves as little as brings an object at any depth inside it into view.
    void Reveal(const Object& inside);

    // Both in units; the range is 0 while everything fits.
    float scrolled() const { return scrolled_; }
    float range() const { return range_; }

private:
    Extent ContentWidth() override;
    Extent ContentHeight(float width) override;
    void ArrangeContent(const Rect& area) override;
    void Paint(Painter& painter) override;

    void OnFrame() override;
    bool OnDragStart(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnDragEnd(const Touch&) override { dragging_ = false; }
    bool OnWheel(Vec2 position, float notches) override;

    bool sideways() const { return box_.flow == Box::Flow::kRow; }
    // The part of a movement that runs from the start of the content toward its end.
    float Along(Vec2 movement) const { return sideways() ? movement.x : -movement.y; }
    float Overshoot() const;
    void MoveBy(float distance);

    const SpriteInfo* thumb_ = nullptr;
    float scrolled_ = 0;
    float range_ = 0;
    float velocity_ = 0;
    float dragged_this_frame_ = 0;
    bool dragging_ = false;
    bool elastic_ = false;  // the player's own movement may pass an end, and springs back
};

}  // namespace ostrevan
