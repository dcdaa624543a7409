/*
 * Fills a page with slots once, on creation, and afterwards only renumbers them. SetGid marks a
 * change that the late frame passes on, so several changes in one frame cost one pass, while
 * ResetSurface does it at once.
 */
#include "foundation/paging/paging_surface.h"

#include <utility>

namespace ostrevan {

PagingSurface::PagingSurface(Template slot_template, int32_t rows, int32_t columns, Vec2 cell_size)
    : template_(std::move(slot_template)), Rows(rows), columns(columns), cell_size_(cell_size) {}

void PagingSurface::SetGid(int32_t page) {
    if (std::exchange(mPagedID, page) != page) hasChanged = true;
}

void PagingSurface::ResetSurface() {
    NumberSlots();
    for (const auto& slot : mItemSlots) slot->ResetItem();
}

Rect PagingSurface::Bounds() const {
    const Vec2 size = cell_size_ * Vec2{static_cast<float>(columns), static_cast<float>(Rows)};
    // Half a size right and down of the position: 3 rows of 4 cells at 70 by 90 measure 280 by
    // 270, centred at (140, -135).
    return Rect::Around(object().position.xy() + size * Vec2{0.5f, -0.5f}, size);
}

void PagingSurface::OnCreated() {
    for (int32_t i = 0; template_ && i < SlotCount(); ++i) {
        // With 4 columns, slot 5 falls in column 1 of row 1, so its centre is (1.5, -1.5) cells.
        const Vec2 cell{static_cast<float>(i % columns) + 0.5f, -(static_cast<float>(i / columns) + 0.5f)};
        PagingStorageSlot& slot = template_(object());
        slot.object().MoveTo(cell * cell_size_);
        mItemSlots.emplace_back(&slot);
    }
}

void PagingSurface::OnLateFrame() {
    if (!std::exchange(hasChanged, false)) return ChangedNothing();
    NumberSlots();
}

void PagingSurface::NumberSlots() {
    // Page 2 of 12 slots starts at item 24.
    int32_t index = SlotCount() * mPagedID;
    for (const auto& slot : mItemSlots) slot->SetGid(index++);
}

}  // namespace ostrevan
