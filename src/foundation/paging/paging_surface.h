#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/component.h"

namespace ostrevan {

// One cell of a page. It shows the item of the index that it is given, and nothing for an index past the list's end.
class PagingStorageSlot : public Component {
public:
    virtual int32_t gid() const = 0;
    virtual void SetGid(int32_t gid) = 0;
    // Redraws from scratch.
    virtual void ResetItem() = 0;
};

// One page of a carousel: a grid of slots that hangs from the object's position, to the right and down.
class PagingSurface : public Component {
public:
    // Makes one slot, on a new child of the given object.
    using Template = std::function<PagingStorageSlot&(Object& page)>;

    PagingSurface(Template slot_template, int32_t rows, int32_t columns, Vec2 cell_size = {70, 90});

    // The number of the page that it shows. Its slots follow a change at the end of the frame.
    int32_t gid() const { return mPagedID; }
    void SetGid(int32_t page);
    // Renumbers and redraws the slots now.
    void ResetSurface();

    int32_t SlotCount() const { return Rows * columns; }
    // Its grid, in its parent's space.
    Rect Bounds() const;

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void NumberSlots();

    Template template_;
    int32_t Rows;
    int32_t columns;
    Vec2 cell_size_;
    std::vector<Handle<PagingStorageSlot>> mItemSlots;
    int32_t mPagedID = -1;
    bool hasChanged = false;
};

}  // namespace ostrevan
