#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "connection/wire/bytes.h"
#include "engine/singleton.h"
#include "world/map/tiled_cache_unit.h"

namespace ostrevan {

// The known blocks of the world, and the one way in which other features move or refresh the map.
class TiledStorgeCacheData : public Singleton<TiledStorgeCacheData> {
public:
    static constexpr size_t CACHE_CAPACITY = 16;
    // Other lords found, move and lose cities meanwhile: a block in view is asked for again once it is this old.
    static constexpr int64_t kBlockLifetime = 120;  // seconds

    // Where blocks come from; its replies go to ProcessMapCacheCity. The server, unless another is put in its place.
    struct Source {
        std::function<bool()> reachable;
        std::function<bool(const CTS_GAMECMD_BROWSE_WORLD_T&)> ask;
    };
    Source source = Server();

    // Asks for the block unless it is cached. Loading also covers a request that is held back; None, that there is
    // no link or that the server has just failed to give it.
    UnitStatus LoadUnit(int32_t tile_x, int32_t tile_y);
    // Loads nothing: a tile of a block that is not ready counts as empty.
    const TileEntry& EntryAt(int32_t x, int32_t y);
    // The tile's block has come, and EntryAt tells what it holds.
    bool KnowsTile(int32_t x, int32_t y);
    void ProcessMapCacheCity(ByteView data);
    size_t UnitCount() const { return mCacheUnits.size(); }

    // Each changes the mark of one cached tile.
    void RefreshWorldRes(int32_t PosX, int32_t PosY, bool Occupy);
    void RefreshOtherTileOccupy(int32_t PosX, int32_t PosY, bool Occupy);
    void RefreshSiegeCity(int32_t PosX, int32_t PosY, bool Occupy);
    // Forgets every block, so that those in view are asked for again; an open city's card is drawn again at once, and
    // again when its block comes.
    void GPSRefreshAllUnit();
    // Asks again for the cached blocks from (first_tx, first_ty) to (last_tx, last_ty) that are older than
    // kBlockLifetime. They are shown as they were until the reply comes, and the map is drawn again only if it differs.
    void RenewOldUnits(int32_t first_tx, int32_t first_ty, int32_t last_tx, int32_t last_ty);
    // Asks again, whatever its age, for the cached block of the tile: the server has just said that it holds
    // something other than what the map shows.
    void RenewUnitOf(int32_t x, int32_t y);
    // After a reconnect: what was asked over the old link will never be answered.
    void ForgetRequests() { mLoadingUnits.clear(); }

    void GPSSetLocation(int32_t x, int32_t y);
    void LocateMyPostion();
    void SearchPostion();

    // True holds new requests back at once; false lets them go after a short while.
    void SetAutoDelay(bool delay);
    bool isAutoDelay() const { return mDelayLoading; }

private:
    struct Request {
        int32_t tx = 0;
        int32_t ty = 0;
        bool wanted = true;  // false once its unit has been evicted or forgotten
    };

    static Source Server();
    TiledCacheUnit* FindUnit(int32_t tx, int32_t ty);
    void Ask(int32_t tx, int32_t ty);
    void Renew(const TiledCacheUnit& unit);
    TiledCacheUnit& MakeRoomNear(int32_t tx, int32_t ty);
    TiledCacheUnit* TakeRequest(const STC_GAMECMD_BROWSE_WORLD_T& reply);
    void RetryLater(TiledCacheUnit& unit);
    template <class Entry, class Mark>
    void Remark(int32_t x, int32_t y, Mark Entry::*mark, bool value);

    std::vector<std::unique_ptr<TiledCacheUnit>> mCacheUnits;
    // Oldest first, which is the order of their replies.
    std::deque<Request> mLoadingUnits;
    bool mDelayLoading = false;
};

}  // namespace ostrevan
