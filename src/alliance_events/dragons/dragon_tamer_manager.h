/*
 * Declares the manager shared by the dragon hunt's windows, with requests going out through one
 * set of methods and replies coming in through those ending in Rst.
 */
#pragma once

#include "foundation/prefab_name.h"
#include "modes/ranking/rank_event.h"
#include "records/raid_records.h"

namespace ostrevan {

// The hunt for the world's wild dragons, and the hatching of eggs and horns into troops.
class DragonTamerManager : public Singleton<DragonTamerManager, RankEvent> {
public:
    EventId id() const override { return EventId::DragonTamer; }
    const char* window() const override { return PrefabName::DragonTamerWin; }
    std::vector<std::string_view> target_windows() const override { return {PrefabName::DragonInfoWin}; }

    void GetDragonList(uint32_t page, uint32_t pagesize);
    void GetDragonListRst(const TargetPage& reply);
    void GetDragonInfo(uint32_t x, uint32_t y);
    // Takes raw bytes, since the detail has to be read by ReadTarget, which may yield nothing.
    void GetDragonInfoRst(ByteView reply);
    void GetRankForDragon(uint32_t x, uint32_t y);
    void GetRankForDragonRst(const DragonAllianceList& reply);
    void GetRankForAllianceMember(uint32_t x, uint32_t y);
    void GetRankForAllianceMemberRst(const DragonMemberList& reply);
    void HatchMonster(uint32_t excel_id, uint32_t num);
    void HatchMonsterRst(const HatchReply& reply);

    // The last accepted page, but with the result of the latest reply: after a refusal the units
    // are still those of the earlier page, so check head.nRst1 first.
    TargetPage DragonList;
};

}  // namespace ostrevan
