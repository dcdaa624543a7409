#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/template.h"
#include "world/map/tiled_storge_slot.h"

namespace ostrevan {

// The fixed grid of slots that shows any part of the world. It is a ring both ways: tile (x, y) is always shown by the
// slot in column x mod kRowSize and row y mod kNumRows, so only the slots that wrap around are ever touched.
class TiledStorge : public Component {
public:
    static constexpr float kSpacing = 60;
    static constexpr int32_t kRowSize = 15;
    static constexpr int32_t kNumRows = 12;
    // How often the view looks for old blocks: a block is asked for again at most this long after it grew old.
    static constexpr int64_t kLookSeconds = 30;

    // In the camera's world, where rows run downward.
    static Vec2 PlaceOf(int32_t x, int32_t y);
    static Rect WorldArea();

    // Gives the slots the tiles around that point, all of them inside the world.
    void MoveDrag(Vec2 centre);
    // For a point that is in view.
    const TiledStorgeSlot& SlotAt(Vec2 point) const;
    void ReUnpack1();

private:
    WIDGET(Template, slot);
    WIDGET(Template, figure);

    void OnCreated() override;
    void OnLateFrame() override;
    TiledStorgeSlot& SlotOf(int32_t x, int32_t y) const;
    // Now and then, while the world map is shown, has the blocks in view asked for again once they are old.
    void RenewOldBlocks();

    std::array<Handle<TiledStorgeSlot>, kRowSize * kNumRows> mCacheSlots;
    int32_t first_x_ = -1;
    int32_t first_y_ = -1;
    bool any_changed_ = false;
    int64_t next_look_ = 0;  // in calendar seconds
};

}  // namespace ostrevan
