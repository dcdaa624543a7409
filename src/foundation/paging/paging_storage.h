#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/paging/paging_surface.h"

namespace ostrevan {

// Shows any number of pages on a small ring of surfaces, its object's children: a surface that has left the view on
// one side is renumbered and moved to the other. The page in view lies at the object's origin.
class PagingStorage : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    explicit PagingStorage(float spacing = 210) : spacing_(std::max(spacing, 1.f)) {}

    // Lines the surfaces up as the first pages.
    void Reposition();
    void SetCapacity(int32_t maxCount);
    // The slots of the surfaces in use.
    std::vector<Object*> GetAvailableItems() const;
    // Renumbers and redraws the surfaces around the current page, or around page `cc`, without moving them.
    void ResetAllSurfaces() { ResetAllSurfaces1(pagedDragID); }
    void ResetAllSurfaces1(int32_t cc);

    void Drag(Vec2 delta);
    // Recycles what has been dragged far out of a view of that width.
    void MoveDrag(float clip_width);
    // Chooses the page to settle on.
    void DragCalmPagedScroll();
    // Of the chosen page, and of all surfaces in use, in the space of the object's parent.
    Rect GetPagedBounds() const;
    Rect ContentBounds() const;
    bool disableDragIfNoPaged() const { return RingSize() < 1; }

    Arrangement arrangement = Arrangement::Horizontal;
    bool hideInactive = false;
    // Told the page whenever the carousel settles.
    std::function<void(int32_t nPageID)> onDragingPage;

private:
    void OnCreated() override { Reposition(); }

    int32_t RingSize() const;
    int32_t Wrapped(int32_t index) const;
    PagingSurface& At(int32_t index) const { return *mPagedSlots[static_cast<size_t>(Wrapped(index))]; }
    Rect BoundsOf(int32_t index) const;
    void Recycle(int32_t direction, int32_t count);
    void SettleOn(int32_t index);

    float spacing_;
    std::vector<Handle<PagingSurface>> mPagedSlots;
    float mBasedOnDelta = 0;    // dragged since the last recycling
    int32_t pagedCarX = 0;      // the ring index of the leftmost surface
    int32_t pagedOnScroll = 0;  // and of the one settled on
    int32_t pagedDragID = 0;    // the page settled on
    int32_t PAGING_NUM = 5;
};

}  // namespace ostrevan
