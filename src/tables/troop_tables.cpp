/*
 * Holds the troop, description, counter and scouting tables in global containers, and looks rows
 * up in them. Each TABLE block ties a table's name to the container that it fills, so lookups
 * depend on that filling having taken place.
 */
#include "tables/troop_tables.h"

#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

std::vector<SoldierMBInfo> SoldierMB_List;
TABLE(InitialSoldierInfo, "army") { table.Fill(SoldierMB_List); }

std::vector<SoldierDescInfo> SoldierDesc_List;
TABLE(InitialSoldierDescInfo, "army_desc") { table.Fill(SoldierDesc_List); }

std::vector<SoldierCounterData> SoldierCounterList;
TABLE(InitialSoldierCounterInfo, "army_strongvs") { table.Fill(SoldierCounterList); }

std::map<uint32_t, uint32_t> DetectInfo_Map;
TABLE(InitialDetectInfo, "scout") { table.FillValues(DetectInfo_Map); }

}  // namespace CommonMB

namespace ZelCmn {

const SoldierMBInfo& GetSoldierInfoFromMb(int32_t ExcelID, int32_t Level) {
    // Type and level together pick the row, as one ExcelID can have a row for each level.
    return FirstOrZero(CommonMB::SoldierMB_List,
                       [&](const SoldierMBInfo& troop) { return troop.ExcelID == ExcelID && troop.Level == Level; });
}

const SoldierDescInfo& GetSoldierDescFromMb(int32_t ExcelID, int32_t Level) {
    return FirstOrZero(CommonMB::SoldierDesc_List,
                       [&](const SoldierDescInfo& troop) { return troop.ExcelID == ExcelID && troop.Level == Level; });
}

// A row (1, 2) sets weak_soldier to 2 when asked about type 1, and strong_soldier to 1 when asked
// about type 2. The loop runs to the end, so the last matching row wins. Callers should set both
// outputs beforehand to recognise a type without a match.
void GetCounterSoldier(int32_t soldier_type, int32_t& strong_soldier, int32_t& weak_soldier) {
    for (const SoldierCounterData& counter : CommonMB::SoldierCounterList) {
        if (counter.SoldierID1 == soldier_type) weak_soldier = counter.CounterSoldierID2;
        if (counter.CounterSoldierID2 == soldier_type) strong_soldier = counter.SoldierID1;
    }
}

uint32_t GetScoutPrice(uint32_t level) { return RowOrZero(CommonMB::DetectInfo_Map, level); }

}  // namespace ZelCmn
}  // namespace ostrevan
