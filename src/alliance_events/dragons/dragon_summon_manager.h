#pragma once

#include "foundation/prefab_name.h"
#include "modes/ranking/rank_event.h"
#include "records/raid_records.h"

namespace ostrevan {

// The dragon summon: an alliance fills an egg with donations, and then fights what hatches.
class DragonSummonManager : public Singleton<DragonSummonManager, RankEvent> {
public:
    EventId id() const override { return EventId::DragonSummon; }
    const char* window() const override { return PrefabName::DragonSummonWin; }
    std::vector<std::string_view> target_windows() const override { return {PrefabName::DragonInfoSummonWin}; }

    void GetDragonStatus();
    void GetDragonStatusRst(const STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T& reply);
    void DonateResource(RESOURCE_TYPE res_type, uint32_t num);
    void DonateResourceRst(const STC_GAMECMD_CALL_BOSS_DONATE_T& reply);
    void GetDragonDonationRecord();
    void GetDragonDonationRecordRst(const DonorList& reply);
    void GetDragonInfo(uint32_t x, uint32_t y);
    void GetDragonInfoRst(ByteView reply);
    void GetRankForDragon(uint32_t x, uint32_t y, uint32_t page, uint32_t page_size);
    void GetRankForDragonRst(const EventRankPage& reply);

    // Kept whatever its result, which tells why there is no egg to give to.
    STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T status;

private:
    // Whether the player was in an alliance when the status was last asked for.
    bool asked_in_alliance_ = false;
};

}  // namespace ostrevan
