/*
 * Loads the quest, guide, login-reward and banned-name tables into globals and finds single rows
 * in them. Tables looked up by one ID become maps, while quests found by several fields stay in
 * lists that keep the order of the file. The finders hand out references into those lists, so a
 * caller must not keep one across a reload. LootOf works on the reward part that the quest types
 * share and turns it into loot entries.
 */
#include "tables/quest_tables.h"

#include <algorithm>

#include "tables/reward_text.h"
#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

std::map<uint32_t, NewbieGuideMBInfo> NewbieGuideMBInfo_Map;
TABLE(InitialNewbieGuideMBInfo, "newbie_guide") { table.Fill(NewbieGuideMBInfo_Map, &NewbieGuideMBInfo::ID); }

std::map<int32_t, NewBieQuestInfo> NewBieQuestInfo_Map;
TABLE(InitialNewBieQuestInfo, "newbie_quest") { table.Fill(NewBieQuestInfo_Map, &NewBieQuestInfo::ID); }

std::vector<CharQuestInfo> CharQuestInfo_List;
TABLE(InitialCharQuestInfo, "char_quest") { table.Fill(CharQuestInfo_List); }

std::vector<BuildQuestInfo> BuildQuestInfo_List;
TABLE(InitialBuildQuestInfo, "building_quest") { table.Fill(BuildQuestInfo_List); }

std::vector<DailyQuestInfo> DailyQuestInfo_List;
TABLE(InitialDailyQuestInfo, "daily_quest") { table.Fill(DailyQuestInfo_List); }

std::map<uint32_t, GuideQuestInfo> GuideQuestInfo_Map;
TABLE(InitialGuideQuestInfo, "guide_quest") { table.Fill(GuideQuestInfo_Map, &GuideQuestInfo::ID); }

std::vector<ContinuesLoginReward> ContinuesLoginReward_List;
TABLE(InitialContinuesLoginReward, "online_quest") { table.Fill(ContinuesLoginReward_List); }

DailyQuestDescInfo DailyQuestDesc_Info;
TABLE(InitialDailyQuestDescInfo, "daily_quest_cfg") { table.FillOne(DailyQuestDesc_Info); }

std::vector<std::string> BadNameList;
TABLE(InitialBadNameList, "badname_ingame") {
    // Emptied first, so that loading the table again replaces the names instead of appending them
    // a second time.
    BadNameList.clear();
    // The new string is filled within the same pass, before the next emplace_back can move the
    // list's storage.
    for (const TableRow& row : table.Rows()) row.Read({TableColumn::OrZero(BadNameList.emplace_back())});
}

}  // namespace CommonMB

const CharQuestInfo& ZelCmn::GetCharQuestFromMb(int32_t Subtype, int32_t Target, int32_t AddTarget) {
    return FirstOrZero(CommonMB::CharQuestInfo_List, [&](const CharQuestInfo& row) {
        // AddTarget is needed to tell rows apart: for victor-path quests, level 5 of stage 2 has
        // Target 2 and AddTarget 5, and other levels of that stage share the Target.
        return row.Type == Subtype && row.Target == Target && row.AddTarget == AddTarget;
    });
}

const BuildQuestInfo& ZelCmn::GetBuildingQuestFromMb(int32_t BuildID, int32_t Target) {
    return FirstOrZero(CommonMB::BuildQuestInfo_List,
                       [&](const BuildQuestInfo& row) { return row.BuildID == BuildID && row.Target == Target; });
}

const DailyQuestInfo& ZelCmn::GetDailyQuestFromMb(int32_t Subtype, int32_t Star) {
    return FirstOrZero(CommonMB::DailyQuestInfo_List,
                       [&](const DailyQuestInfo& row) { return row.Type == Subtype && row.Star == Star; });
}

const ContinuesLoginReward& ZelCmn::GetNextDayReward(uint32_t day) {
    // Static, because the function returns a reference that has to outlive the call.
    static const ContinuesLoginReward kNoReward;
    const auto& days = CommonMB::ContinuesLoginReward_List;
    if (days.empty()) return kNoReward;
    const auto found = std::ranges::find(days, day, &ContinuesLoginReward::ComplexIndex);
    // A day without a row gets the first one: with rows for days 1 to 7 in order, day 8 gives day
    // 1 again. The check for an empty list must come before this, as front() needs a row.
    return found == days.end() ? days.front() : *found;
}

std::vector<LootUnit> LootOf(const QuestReward& reward) {
    using enum LOOT_TYPE;
    std::vector<LootUnit> loot{{EXP, 0, reward.CharExp}, {FOOD, 0, reward.Food}, {WOOD, 0, reward.Wood},
                               {ORE, 0, reward.Ore},     {GOLD, 0, reward.Gold}, {DIAMOND, 0, reward.Diamond}};
    // Drops the fixed amounts that the quest does not pay. It runs before the texts are read, so
    // an item written with a count of 0 stays in the list.
    std::erase_if(loot, [](const LootUnit& unit) { return unit.nNum3 == 0; });
    for (const LootUnit& item : ParseItemRewards(reward.ItemStr)) loot.push_back(item);
    // Equipment is spelled like items, so the same parser reads it and only the type is replaced:
    // "5*2" becomes two of equipment 5.
    for (const LootUnit& piece : ParseItemRewards(reward.EquipStr))
        loot.push_back({EQUIP, piece.nExtData2, piece.nNum3});
    return loot;
}

}  // namespace ostrevan
