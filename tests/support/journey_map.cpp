/*
 * Moves the world map's view to a tile and taps it.
 */
#include "foundation/scene_manager.h"
#include "tests/support/journey.h"
#include "world/map/tiled_storge.h"

namespace ostrevan::test {

void Journey::ShowTile(realm::Tile tile) {
    SceneManager::instance().OpenGlobalMapLocation(static_cast<int32_t>(tile.x), static_cast<int32_t>(tile.y));
    Settle();
}

void Journey::TapTile(realm::Tile tile) {
    ShowTile(tile);
    const Vec2 place = TiledStorge::PlaceOf(static_cast<int32_t>(tile.x), static_cast<int32_t>(tile.y));
    // The tile's place is in the camera's space, so it is converted only after ShowTile has
    // settled.
    TapAt(Find("TiledPanel", "camera").WorldTransform().ToWorld(place));
}

}  // namespace ostrevan::test
