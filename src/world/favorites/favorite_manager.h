#pragma once

#include <cstdint>
#include <vector>

#include "engine/singleton.h"
#include "records/map_records.h"

namespace ostrevan {

// The player's favourite places. The list changes only once the server has agreed.
class FavoriteManager : public Singleton<FavoriteManager> {
public:
    void GetFavoriteData();
    void GetFavoriteDataRst(const PositionMarkList& reply);
    // Saves a new favourite, or changes the one at that position.
    void CollectPos(const PositionMark& data);
    void CollectPosRst(const STC_GAMECMD_POSITION_MARK_ADD_RECORD_T& reply);
    void DeletePosData(const PositionMark& data);
    void DeletePosDataRst(const STC_GAMECMD_POSITION_MARK_DEL_RECORD_T& reply);

    bool CheckCollectPos(uint32_t posx, uint32_t posy) const;

    std::vector<PositionMark> FavoriteDataList;

private:
    void OnStart() override { GetFavoriteData(); }
    void AddOrModifyPosData(const PositionMark& mark_data);
    std::vector<PositionMark>::const_iterator FindMark(uint32_t x, uint32_t y) const;

    PositionMark position_data;  // of the request in flight
};

}  // namespace ostrevan
