/*
 * Reads two typed coordinates and, once both parse, moves the map there and closes the panel.
 */
#include "world/map/world_map_locate.h"

#include "tables/reward_text.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {

COMPONENT(WorldMapLocate);

void WorldMapLocate::VoidGPSDelegate() {
    const auto x = ParseCount(xPosCol->text());
    const auto y = ParseCount(yPosCol->text());
    // Focus goes to the first field that failed, x before y.
    if (!x || !y) return (x ? yPosCol : xPosCol)->TakeFocus();
    TiledStorgeCacheData::instance().GPSSetLocation(static_cast<int32_t>(*x), static_cast<int32_t>(*y));
    DismissPanel();
}

}  // namespace ostrevan
