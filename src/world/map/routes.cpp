/*
 * Ties each reply about the map blocks and the favourites to the method that handles it; every
 * handler takes the record type of its own message.
 */
#include "connection/routes.h"

#include "world/favorites/favorite_manager.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {

void AddMapRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_BROWSE_WORLD, &TiledStorgeCacheData::ProcessMapCacheCity);
    routes.Add(GAMECMD_POSITION_MARK_ADD_RECORD, &FavoriteManager::CollectPosRst);
    routes.Add(GAMECMD_POSITION_MARK_DEL_RECORD, &FavoriteManager::DeletePosDataRst);
    routes.Add(GAMECMD_POSITION_MARK_GET_RECORD, &FavoriteManager::GetFavoriteDataRst);
}

}  // namespace ostrevan
