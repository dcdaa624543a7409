/*
 * Runs many pages over a few surfaces treated as a ring, whose size is the smaller of the page
 * count and the surface count. Drag shifts the children and adds up the distance, MoveDrag spends
 * that distance on recycling surfaces, and DragCalmPagedScroll settles on a page and tells the
 * listener. Ring indices may run past either end, since At wraps them.
 */
#include "foundation/paging/paging_storage.h"

#include <cmath>

namespace ostrevan {

void PagingStorage::Reposition() {
    mPagedSlots.clear();
    const Vec2 step = arrangement == Arrangement::Horizontal ? Vec2{spacing_, 0} : Vec2{0, -spacing_};
    for (Object* child : object().children()) {
        auto* surface = child->Get<PagingSurface>();
        if (!surface || (hideInactive && !child->active())) continue;
        child->MoveTo(step * static_cast<float>(mPagedSlots.size()));
        surface->SetGid(static_cast<int32_t>(mPagedSlots.size()));
        mPagedSlots.emplace_back(surface);
    }
}

void PagingStorage::SetCapacity(int32_t maxCount) {
    if (mPagedSlots.empty()) return;
    const int32_t per_page = mPagedSlots.front()->SlotCount();
    // The subtraction keeps a full last page from adding an empty one: with 10 slots a page, 20
    // items give 19 / 10 + 1 = 2 pages and 21 give 3. Surfaces without slots count as one page,
    // which also avoids a division by zero.
    PAGING_NUM = maxCount < 1 ? 0 : per_page < 1 ? 1 : (maxCount - 1) / per_page + 1;
    int32_t index = 0;
    for (const auto& surface : mPagedSlots) surface->Show(index++ < PAGING_NUM);
}

std::vector<Object*> PagingStorage::GetAvailableItems() const {
    std::vector<Object*> items;
    for (int32_t i = 0; i < RingSize(); ++i) {
        const auto& slots = At(i).object().children();
        items.insert(items.end(), slots.begin(), slots.end());
    }
    return items;
}

void PagingStorage::ResetAllSurfaces1(int32_t cc) {
    mBasedOnDelta = 0;
    const int32_t ring = RingSize();
    if (ring < 1) return;
    const int32_t page = std::clamp(cc, 0, PAGING_NUM - 1);
    // The page sits mid-ring unless that would run past an end: with 10 pages on 5 surfaces, page
    // 9 gives 9 - 2 = 7, clamped to 5, so the ring shows 5 to 9.
    const int32_t first_page = std::clamp(page - ring / 2, 0, PAGING_NUM - ring);
    for (int32_t i = 0; i < ring; ++i) {
        At(pagedCarX + i).SetGid(first_page + i);
        At(pagedCarX + i).ResetSurface();
    }
    SettleOn(pagedCarX + page - first_page);
}

void PagingStorage::Drag(Vec2 delta) {
    mBasedOnDelta += delta.x;
    for (Object* child : object().children()) child->MoveTo(child->position.xy() + delta);
}

void PagingStorage::MoveDrag(float clip_width) {
    if (std::abs(mBasedOnDelta) <= spacing_ || RingSize() < 1) return;
    const auto pages = static_cast<int32_t>(mBasedOnDelta / spacing_);
    // The cast drops the fraction and the remainder carries over: at a spacing of 210, -450 gives
    // -2 pages and leaves -30.
    mBasedOnDelta -= spacing_ * static_cast<float>(pages);

    const PagingSurface& leftmost = At(pagedCarX);
    const PagingSurface& rightmost = At(pagedCarX - 1);
    const float out_of_reach = 2 * spacing_ + clip_width / 2;
    const int32_t pages_after = PAGING_NUM - 1 - rightmost.gid();
    if (pages < 0 && pages_after > 0 && leftmost.object().position.x < -out_of_reach) {
        // Capped by the pages that remain, so that no surface is numbered past the last one.
        Recycle(1, std::min(pages_after, -pages));
    } else if (pages > 0 && leftmost.gid() > 0 && rightmost.object().position.x > out_of_reach) {
        Recycle(-1, std::min(leftmost.gid(), pages));
    } else {
        mBasedOnDelta = 0;
    }
}

void PagingStorage::DragCalmPagedScroll() {
    if (RingSize() < 1) return;
    const PagingSurface& current = At(pagedOnScroll);
    const Vec2 dragged = current.object().position.xy();
    // A short pull is enough to turn the page.
    if (dragged.Length() > spacing_ / 4 && dragged.Length() < spacing_ / 2) {
        const int32_t turn = dragged.x < 0 ? 1 : -1;
        const int32_t page = current.gid() + turn;
        return SettleOn(pagedOnScroll + (page >= 0 && page < PAGING_NUM ? turn : 0));
    }
    // A shorter pull finds the current surface again, a longer one whichever lies within half a
    // spacing of the origin. If none does, the choice stays and the listener is not told.
    for (int32_t i = pagedCarX; i < pagedCarX + RingSize(); ++i) {
        if (At(i).object().position.xy().Length() < spacing_ / 2) return SettleOn(i);
    }
}

Rect PagingStorage::GetPagedBounds() const {
    return RingSize() < 1 ? Rect{} : BoundsOf(std::min(pagedOnScroll, RingSize() - 1));
}

Rect PagingStorage::ContentBounds() const {
    if (RingSize() < 1) return {};
    const Rect first = BoundsOf(pagedCarX);
    const Rect last = BoundsOf(pagedCarX - 1);
    return {{first.min.x, last.min.y}, {last.max.x, first.max.y}};
}

int32_t PagingStorage::RingSize() const { return std::min(PAGING_NUM, static_cast<int32_t>(mPagedSlots.size())); }

// In C++ -1 % 5 is -1, hence the added size: index -1 becomes 4. The ring must not be empty, or
// this divides by zero.
int32_t PagingStorage::Wrapped(int32_t index) const { return (index % RingSize() + RingSize()) % RingSize(); }

Rect PagingStorage::BoundsOf(int32_t index) const {
    const Rect bounds = At(index).Bounds();
    return Rect::Around(bounds.centre() + object().position.xy(), bounds.size());
}

// Towards later pages, the leftmost surface becomes the rightmost; towards earlier ones, the reverse.
void PagingStorage::Recycle(int32_t direction, int32_t count) {
    for (; count > 0; --count) {
        const int32_t moved = direction > 0 ? pagedCarX : pagedCarX - 1;
        // Going forward this is the rightmost surface, reached by wrapping: with pagedCarX at 0 in
        // a ring of 5, surface 0 goes behind surface 4 and surface 1 becomes the leftmost.
        const PagingSurface& neighbour = At(moved - direction);
        At(moved).SetGid(neighbour.gid() + direction);
        At(moved).object().MoveTo(neighbour.object().position.xy() + Vec2{spacing_ * static_cast<float>(direction), 0});
        pagedCarX = Wrapped(pagedCarX + direction);
    }
}

void PagingStorage::SettleOn(int32_t index) {
    pagedOnScroll = Wrapped(index);
    pagedDragID = At(index).gid();
    // The copy keeps the running function alive if the listener replaces onDragingPage.
    if (const auto tell = onDragingPage) tell(pagedDragID);
}

}  // namespace ostrevan
