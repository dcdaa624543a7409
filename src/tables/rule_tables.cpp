/*
 * Loads server switches, special troops, death rates, exchange prices, mine levels and a few
 * single settings into globals, and finds the row that applies to a request. Rules that depend on
 * the server differ in how they choose: feature switches take the last matching row, special
 * troops use a joined key, and death rates fall back to the rows of server 0.
 */
#include "tables/rule_tables.h"

#include <algorithm>
#include <utility>

#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

std::vector<ServerControl> ServerControl_List;
TABLE(InitialServerControl, "server_control") { table.Fill(ServerControl_List); }

std::vector<SpecialTroopInfo> SpecialTroopInfo_List;
TABLE(InitialSpecialTroopInfo, "spec_army_conscript") { table.Fill(SpecialTroopInfo_List); }

std::map<std::string, SpecialTroopServerControl> SpecialTroopServerControl_Map;
TABLE(InitialSpecialTroopServerControl, "spec_army_control") {
    // The order server, troop, level must stay the same as in the JoinedKey call of
    // GetSpecialTroopServerControlOn, or its lookups miss.
    table.FillJoined(SpecialTroopServerControl_Map, &SpecialTroopServerControl::ServerID,
                     &SpecialTroopServerControl::TroopID, &SpecialTroopServerControl::Level);
}

std::vector<ArmyDeathRate> ArmyDeathRateList;
TABLE(InitialArmyDeathRate, "army_dead_hurt_rate") { table.Fill(ArmyDeathRateList); }

std::map<uint32_t, ChangeResPrice> ChangeResPrice_Map;
TABLE(InitialChangeResPrice, "res_building_transfer") { table.Fill(ChangeResPrice_Map, &ChangeResPrice::Level); }

std::map<uint32_t, CrystalMineInfo> CrystalMineInfo_Map;
TABLE(InitialCrystalMineInfo, "diamond_ore") { table.Fill(CrystalMineInfo_Map, &CrystalMineInfo::Level); }

FriendQuotaInfo FriendQuota_Info;
TABLE(InitialFriendQuotaInfo, "friend_list") { table.FillOne(FriendQuota_Info); }

float SiegeDebuff = 0;
TABLE(InitialSiegeDebuff, "city_occupy") { table.FirstRow().Read({TableColumn::At(1), SiegeDebuff}); }

}  // namespace CommonMB

void SpecialTroopInfo::ReadColumns(const TableRow& row) {
    constexpr std::size_t kCostPieces = 4;  // medal item, medals, rune item, runes
    std::vector<uint32_t> cost;
    row.Read({ID, Level, cost});
    // A cost cell with any other number of pieces leaves the medal and rune fields untouched,
    // while ID and Level are already read. Pieces 7, 20, 9, 5 give 20 medals and 5 runes of item
    // 9; the medal item's id is not kept.
    if (cost.size() != kCostPieces) return;
    Medal = cost[1];
    RuneID = cost[2];
    RuneNum = cost[3];
}

ServerControl ZelCmn::GetServerControlOn(int32_t server_id, GAME_FEATURE feature) {
    ServerControl last;
    for (const ServerControl& row : CommonMB::ServerControl_List) {
        // No early exit, so a later row for the same server and feature overrides an earlier one.
        // cmp_equal compares by value across signedness, so a negative server_id cannot match a
        // large unsigned one.
        if (std::cmp_equal(row.ServerID, server_id) && row.FeatureID == static_cast<uint32_t>(feature)) last = row;
    }
    return last;
}

const SpecialTroopServerControl& ZelCmn::GetSpecialTroopServerControlOn(int32_t server_id, uint32_t troop_id,
                                                                        uint32_t level) {
    return RowOrZero(CommonMB::SpecialTroopServerControl_Map, JoinedKey({server_id, troop_id, level}));
}

const ArmyDeathRate& ZelCmn::GetSoldierDeathRateOn(int32_t server_id, int32_t troop_id, int32_t level) {
    const auto& rates = CommonMB::ArmyDeathRateList;
    // One row of its own is enough to cut a server off from the shared rates. If server 12 lists
    // only troop 3, a search for troop 4 there finds no row, even when server 0 has one.
    const bool has_own_rows = std::ranges::find(rates, server_id, &ArmyDeathRate::ServerID) != rates.end();
    const int32_t owner = has_own_rows ? server_id : 0;
    return FirstOrZero(rates, [&](const ArmyDeathRate& row) {
        return row.ServerID == owner && row.ExcelID == troop_id && row.Level == level;
    });
}

const SpecialTroopInfo& ZelCmn::GetSpecialTroopInfoFromMb(int32_t troop_id, int32_t level) {
    return FirstOrZero(CommonMB::SpecialTroopInfo_List, [&](const SpecialTroopInfo& row) {
        return std::cmp_equal(row.ID, troop_id) && std::cmp_equal(row.Level, level);
    });
}

uint32_t ZelCmn::GetChangeResPrice(uint32_t level) { return RowOrZero(CommonMB::ChangeResPrice_Map, level).Diamond; }

const CrystalMineInfo& ZelCmn::GetCrystalMineInfo(uint32_t level) {
    return RowOrZero(CommonMB::CrystalMineInfo_Map, level);
}

}  // namespace ostrevan
