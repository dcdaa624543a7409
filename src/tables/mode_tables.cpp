/*
 * Loads the tables of the game modes with staged enemies, the arena and their settings, and
 * computes enemy strength, drops, prices and icon names from them. Rows that describe an enemy
 * read their own columns and leave the shared army block to ReadArmy, so GetEnemyForce can weigh
 * any of them alike. Rows identified by stage and level are stored under a joined text key, and
 * the lookups must build that key in the same order.
 */
#include "tables/mode_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tables/reward_text.h"
#include "tables/table_reader.h"
#include "tables/troop_tables.h"

namespace ostrevan {
namespace {

// Splits a list of alternating values: from 5, 100, 6, 200, a start of 0 picks 5 and 6, and a
// start of 1 picks 100 and 200.
std::vector<uint32_t> EverySecond(const std::vector<uint32_t>& numbers, std::size_t first) {
    std::vector<uint32_t> picked;
    for (std::size_t i = first; i < numbers.size(); i += 2) picked.push_back(numbers[i]);
    return picked;
}

// Rounds down, and stays defined for the absurd figures that a table might hold.
int32_t WholeForce(float force) {
    using Limits = std::numeric_limits<int32_t>;
    // NaN has to be caught first, because clamp would let it through and converting it to an
    // integer is undefined.
    if (std::isnan(force)) return 0;
    // The clamp works in double because float cannot represent the largest int32_t and would round
    // it up, out of range.
    return static_cast<int32_t>(std::clamp<double>(std::floor(force), Limits::min(), Limits::max()));
}

}  // namespace

namespace CommonMB {

std::map<std::string, BTMBInfo> BTMBInfo_Map;
// Stage goes before Level here because GetBTLevelInfoFromMb joins its key in that order.
TABLE(InitialBTMBInfo, "buried_treasure_level") { table.FillJoined(BTMBInfo_Map, &BTMBInfo::Stage, &BTMBInfo::Level); }

BTCfg BT_Cfg;
TABLE(InitialBTCfg, "buried_treasure_cfg") { table.FillOne(BT_Cfg); }

std::map<uint32_t, BTDesc> BTDesc_Map;
TABLE(InitialBTDescInfo, "buried_treasure_stage") { table.Fill(BTDesc_Map, &BTDesc::ID); }

std::map<uint32_t, WorldConquestInfo> WorldConquestInfo_Map;
TABLE(InitialWCInfo, "world_conquest") { table.Fill(WorldConquestInfo_Map, &WorldConquestInfo::ID); }

std::map<uint32_t, WorldConquestDesc> WorldConquestDesc_Map;
TABLE(InitialWCDescInfo, "world_conquestDesc") { table.Fill(WorldConquestDesc_Map, &WorldConquestDesc::ID); }

WorldConquestCfg WorldConquest_Cfg;
TABLE(InitialWorldConquestCfg, "world_conquest_cfg") { table.FillOne(WorldConquest_Cfg); }

uint32_t WCShadowPrice = 0;
TABLE(InitialWCShadowPrice, "shadow") { table.FirstRow().Read({TableColumn::At(2), WCShadowPrice}); }

ArenaInfo Arena_Info;
TABLE(InitialArenaInfo, "arena") { table.FillOne(Arena_Info); }

std::map<std::string, VictorPathInfo> VictorPathInfo_Map;
TABLE(InitialVictorPathInfo, "victor_path") {
    table.FillJoined(VictorPathInfo_Map, &VictorPathInfo::Stage, &VictorPathInfo::Level);
}

std::map<std::string, VictorPathDesc> VictorPathDesc_Map;
TABLE(InitialVictorPathDesc, "victor_path_desc") {
    table.FillJoined(VictorPathDesc_Map, &VictorPathDesc::Stage, &VictorPathDesc::Level);
}

VictorPathCfg VictorPath_Cfg;
TABLE(InitialVictorPathCfg, "victor_path_cfg") { table.FillOne(VictorPath_Cfg); }

}  // namespace CommonMB

// The three lists come from table cells that may differ in length, so the shortest bounds every
// index. Three troops with five level and count numbers give three levels but two counts, hence
// two stacks.
std::size_t EnemyArmy::StackCount() const {
    return std::min({ArmyList.size(), ArmyLevelList.size(), ArmyNumList.size()});
}

// The block spans eight columns from first_column: troops, level and count pairs, then six
// bonuses. The order of the fields must follow the table.
void EnemyArmy::ReadArmy(const TableRow& row, std::size_t first_column) {
    std::vector<uint32_t> levels_and_counts;
    row.Read(
        {TableColumn::At(first_column), ArmyList, levels_and_counts, AtkAdd, DefAdd, Crit, Resist, Avoid, Accurate});
    ArmyLevelList = EverySecond(levels_and_counts, 0);
    ArmyNumList = EverySecond(levels_and_counts, 1);
}

void BTMBInfo::ReadColumns(const TableRow& row) {
    row.Read({Stage, Level, TableColumn::At(11), DropItemStr});
    ReadArmy(row, 2);
}

void WorldConquestInfo::ReadColumns(const TableRow& row) {
    std::vector<uint32_t> weights_and_equipment;
    row.Read({ID, TableColumn::At(10), DropItem, weights_and_equipment});
    // The cell alternates weight and equipment id, and only the ids are kept: 30, 501, 70, 502
    // leaves 501 and 502.
    DropEquipList = EverySecond(weights_and_equipment, 1);
    // The army fills columns 2 to 9, which is why the drops above start at 10.
    ReadArmy(row, 2);
}

void VictorPathInfo::ReadColumns(const TableRow& row) {
    row.Read({Stage, Level, TableColumn::OrZero(Name)});
    // Name takes column 2 here, so the army starts one column later than in the other modes.
    ReadArmy(row, 3);
}

int32_t ZelCmn::CalcNPCForce(float force, int32_t num) { return WholeForce(static_cast<float>(num) * force); }

int32_t ZelCmn::GetEnemyForce(const EnemyArmy& army) {
    // 64 bits, because a single stack may already reach the int32_t limit.
    int64_t sum = 0;
    for (std::size_t i = 0; i < army.StackCount(); ++i) {
        const SoldierMBInfo& troop =
            GetSoldierInfoFromMb(static_cast<int32_t>(army.ArmyList[i]), static_cast<int32_t>(army.ArmyLevelList[i]));
        sum += CalcNPCForce(troop.Force, static_cast<int32_t>(army.ArmyNumList[i]));
    }
    const float strength = army.AtkAdd + 1 + army.DefAdd;
    const float luck = army.Crit + 1 + army.Resist + army.Accurate + army.Avoid;
    return WholeForce(strength * static_cast<float>(sum) * luck);
}

std::vector<BTDrop> BTMBInfo::Drops() const {
    std::vector<BTDrop> drops;
    for (const auto& group : ParseNumberGroups(DropItemStr, 4)) {
        // The last two numbers change places in the call: 30*2*5*501 passes 2, 501 and 5, and
        // keeps 30 beside the loot. Loot other than items and equipment is left out.
        const LootUnit loot = LootByTypeID(group[1], group[3], static_cast<int32_t>(group[2]));
        if (loot.nType1 == LOOT_TYPE::ITEM || loot.nType1 == LOOT_TYPE::EQUIP) drops.push_back({group[0], loot});
    }
    return drops;
}

uint32_t ZelCmn::GetArenaFightPrice(uint32_t bought) {
    return CommonMB::Arena_Info.BasicPrice + bought * CommonMB::Arena_Info.AddPrice;
}

const BTMBInfo& ZelCmn::GetBTLevelInfoFromMb(uint32_t stage, uint32_t level) {
    return RowOrZero(CommonMB::BTMBInfo_Map, JoinedKey({stage, level}));
}

// Stage 0 stands for no level, so such a row gives 0 without its army being weighed.
int32_t ZelCmn::GetBTLevelForce(const BTMBInfo& bt_info) { return bt_info.Stage == 0 ? 0 : GetEnemyForce(bt_info); }

const VictorPathInfo& ZelCmn::GetVPInfoByID(uint32_t stage, uint32_t level) {
    return RowOrZero(CommonMB::VictorPathInfo_Map, JoinedKey({stage, level}));
}

std::string ZelCmn::GetVPLevelIconName(uint32_t stage, uint32_t level) {
    // Uses find so that a level without a description can fall back to a fixed icon. Otherwise the
    // name is built from the row's soldier id and level, not from the stage and level asked for.
    const auto found = CommonMB::VictorPathDesc_Map.find(JoinedKey({stage, level}));
    if (found == CommonMB::VictorPathDesc_Map.end()) return "soldier1_1";
    return "soldier" + JoinedKey({found->second.SoldierID, found->second.SoldierLevel});
}

}  // namespace ostrevan
