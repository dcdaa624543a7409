/*
 * Keeps a window of slots over the world around the camera's centre. MoveDrag hands the window's
 * tiles to the slots and sets any_changed_; OnLateFrame then has the slots draw themselves from
 * the cache, and sets the flag again while one of them still waits for its block. Frames with
 * nothing to draw go to the look for old blocks. first_x_ and first_y_ hold the window's first
 * tile.
 */
#include "world/map/tiled_storge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/clock.h"
#include "foundation/scene_manager.h"
#include "records/map_records.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {
namespace {

// Tiles are centred on multiples of kSpacing, so rounding finds the nearest: 89 / 60 gives tile 1,
// 90 / 60 gives tile 2.
int32_t TileAt(float distance) {
    return std::clamp(static_cast<int32_t>(std::lround(distance / TiledStorge::kSpacing)), 0, kWorldTiles - 1);
}

// Away from the edges a middle of 100 gives columns 93 to 107 and rows 94 to 105; a middle of 3 is
// held at 0.
int32_t FirstOfSpan(int32_t middle, int32_t count) { return std::clamp(middle - count / 2, 0, kWorldTiles - count); }

}  // namespace

COMPONENT(TiledStorge);

Vec2 TiledStorge::PlaceOf(int32_t x, int32_t y) {
    return Vec2{static_cast<float>(x), static_cast<float>(-y)} * kSpacing;
}

Rect TiledStorge::WorldArea() {
    constexpr Vec2 kHalfTile{kSpacing / 2, kSpacing / 2};
    return {PlaceOf(0, kWorldTiles - 1) - kHalfTile, PlaceOf(kWorldTiles - 1, 0) + kHalfTile};
}

void TiledStorge::OnCreated() {
    for (Handle<TiledStorgeSlot>& each : mCacheSlots) each = &slot->Add<TiledStorgeSlot>(*this);
}

// A look costs a glance at the clock in a frame that changes nothing; only an old block makes it ask, and only a reply
// that differs draws the map again.
void TiledStorge::RenewOldBlocks() {
    const int64_t now = Clock::Now();
    const bool due = now >= next_look_ || next_look_ - now > kLookSeconds;  // or the clock was moved back
    // next_look_ is left alone here, so a look that fell due on another screen is still due when
    // the map is shown again.
    if (first_x_ < 0 || !due || SceneManager::now_scene != SCENE_TYPE::WORLD_MAP) return;
    next_look_ = now + kLookSeconds;
    TiledStorgeCacheData::instance().RenewOldUnits(first_x_ / kBlockTiles, first_y_ / kBlockTiles,
                                                   (first_x_ + kRowSize - 1) / kBlockTiles,
                                                   (first_y_ + kNumRows - 1) / kBlockTiles);
}

TiledStorgeSlot& TiledStorge::SlotOf(int32_t x, int32_t y) const {
    // Tile (16, 13) falls in row 1, column 1, which is index 16.
    return *mCacheSlots[static_cast<size_t>(y % kNumRows * kRowSize + x % kRowSize)];
}

const TiledStorgeSlot& TiledStorge::SlotAt(Vec2 point) const { return SlotOf(TileAt(point.x), TileAt(-point.y)); }

void TiledStorge::MoveDrag(Vec2 centre) {
    const int32_t first_x = FirstOfSpan(TileAt(centre.x), kRowSize);
    const int32_t first_y = FirstOfSpan(TileAt(-centre.y), kNumRows);
    if (first_x == first_x_ && first_y == first_y_) return;
    first_x_ = first_x;
    first_y_ = first_y;
    for (int32_t y = first_y; y < first_y + kNumRows; ++y) {
        // ShowTile returns at once if the slot already has the tile: a step of one column changes
        // 12 slots of 180.
        for (int32_t x = first_x; x < first_x + kRowSize; ++x) SlotOf(x, y).ShowTile(x, y, PlaceOf(x, y));
    }
    any_changed_ = true;
}

void TiledStorge::ReUnpack1() {
    if (first_x_ < 0) return;
    for (const Handle<TiledStorgeSlot>& each : mCacheSlots) each->ResetItem();
    any_changed_ = true;
}

void TiledStorge::OnLateFrame() {
    // Cleared before the slots run, so that a waiting slot can set it for the next frame.
    if (!std::exchange(any_changed_, false)) {
        RenewOldBlocks();
        return ChangedNothing();
    }
    for (const Handle<TiledStorgeSlot>& each : mCacheSlots) {
        if (!each->Redraw(*figure)) any_changed_ = true;
    }
}

}  // namespace ostrevan
