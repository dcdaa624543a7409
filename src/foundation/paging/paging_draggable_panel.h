#pragma once

#include "foundation/paging/paging_storage.h"

namespace ostrevan {

// The window onto a carousel, as large as its object: turns drags into movement, momentum and a snap to a page.
// The storage is on a child of its object.
class PagingDraggablePanel : public Component {
public:
    enum class DragEffect { None, MomentumAndSpring };

    explicit PagingDraggablePanel(PagingStorage& storage) : uiPaging(&storage) {}

    void Press(bool pressed);
    // In the design space of the screen.
    void Drag(Vec2 delta);
    void MoveAbsolute(Vec2 offset);
    // In the panel's own space. Pages move by whole units, so that their text stays sharp.
    void MoveRelative(Vec2 offset);
    void RestrictWithinBounds(bool instant, const Rect& bounds);
    // Snaps the chosen page into view.
    void RestrictVisibleWithinBounds();
    void DisableSpring();
    void SpringDrag();
    bool shouldMove() const;

    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool disableDragIfFits = false;
    float momentumAmount = 35;
    float momentumStrength = 4.5f;
    Vec2 scale{1, 1};  // how much of a drag counts, on each axis
    Vec2 currentMomentum;

private:
    void OnCreated() override { object().clips_children = true; }
    void OnLateFrame() override;

    // The least move that brings the bounds inside the panel or, where they are larger, over all of it.
    Vec2 ConstrainOffset(const Rect& bounds) const;
    Vec2 Damp(float strength);

    Handle<PagingStorage> uiPaging;
    Vec2 mBasedOnDelta;  // the fraction of a unit not yet moved
    bool mPressed = false;
    bool mShouldMove = false;
};

// Eases the panel on its object through a move.
class PagingSpringPanel : public Component {
public:
    static PagingSpringPanel& Begin(Object& panel, Vec2 target, float strength);
    void Stop() { StopAllRoutines(); }

private:
    Routine Ease(Vec2 target, float strength);
};

// Lets the player drag the carousel by this object, which lies somewhere inside the panel.
class PagingDragContents : public Component {
    bool TakesTouch(Vec2 local) const override { return object().LocalRect().Contains(local); }
    void OnTap(const Touch&) override;
    bool OnDragStart(const Touch&) override;
    void OnDrag(const Touch& touch) override;
    void OnDragEnd(const Touch&) override;

    Handle<PagingDraggablePanel> draggablePanel;
};

}  // namespace ostrevan
