#pragma once

#include "foundation/prefab_name.h"
#include "modes/ranking/rank_event.h"
#include "records/raid_records.h"

namespace ostrevan {

// The dark knight: raids on dark cities make an alliance's castle prosper, until he comes to besiege it.
class DarkKnightManager : public Singleton<DarkKnightManager, RankEvent> {
public:
    EventId id() const override { return EventId::DarkKnight; }
    const char* window() const override { return PrefabName::DarkKnightWin; }
    std::vector<std::string_view> target_windows() const override {
        return {PrefabName::DarkKnightCityWin, PrefabName::AllianceCastleSiegeWin};
    }

    void GetStatusRst(const STC_GAMECMD_BLACK_KNIGHT_GET_STATUS_T& reply);
    void GetDarkKnightCityList(uint32_t page, uint32_t page_size);
    void GetDarkKnightCityListRst(const DarkCityPage& reply);
    void GetDarkKnightCity(uint32_t x, uint32_t y);
    void GetDarkKnightCityRst(ByteView reply);
    void GetAllianceCastle(uint32_t x, uint32_t y);
    void GetAllianceCastleRst(ByteView reply);
    // Those who fight the siege.
    void GetRankForAllianceCastle(uint32_t x, uint32_t y, uint32_t page, uint32_t page_size);
    void GetRankForAllianceCastleRst(const EventRankPage& reply);
    // Those who have brought the castle prosperity from the dark cities.
    void GetRankForDarkKnightCity(uint32_t x, uint32_t y, uint32_t page, uint32_t page_size);
    void GetRankForDarkKnightCityRst(const ProsperityPage& reply);

    STC_GAMECMD_BLACK_KNIGHT_GET_STATUS_T status;
    uint32_t prosperity_medal_ratio = 0;
};

}  // namespace ostrevan
