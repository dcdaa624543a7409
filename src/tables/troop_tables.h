#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/record.h"
#include "tables/table_row.h"

namespace ostrevan {

// One type and level of troop. Times, costs and figures are those of a single unit.
struct SoldierMBInfo {
    int32_t ExcelID = 0;
    int32_t Level = 0;
    std::string Name;
    int32_t BarrackLevel = 0;
    int32_t TrainTime = 0;
    int32_t Food = 0;
    int32_t Wood = 0;
    int32_t Ore = 0;
    int32_t Gold = 0;
    int32_t ATK = 0;
    int32_t DEF = 0;
    float ATKAdd = 0;
    float DEFAdd = 0;
    float CritAdd = 0;
    float ResistAdd = 0;
    float AvoidAdd = 0;
    float AccurateAdd = 0;
    int32_t Traffic = 0;  // carrying load
    float Exp = 0;
    int32_t TreatGold = 0;
    float TreatDiamond = 0;
    float InstantTrainDiamond = 0;
    float Force = 0;
    float DevelopPoint = 0;
    uint32_t MedalExcelID = 0;
    uint32_t MedalNum = 0;
    uint32_t RuneExcelID = 0;
    uint32_t RuneNum = 0;
    TABLE_COLUMNS(ExcelID, Level, Name, BarrackLevel, TrainTime, Food, Wood, Ore, Gold, ATK, DEF, ATKAdd, DEFAdd,
                  CritAdd, ResistAdd, AvoidAdd, AccurateAdd, Traffic, Exp, TreatGold, TreatDiamond, InstantTrainDiamond,
                  Force, DevelopPoint, Pair(MedalExcelID, MedalNum), Pair(RuneExcelID, RuneNum));
};

struct SoldierDescInfo {
    int32_t ExcelID = 0;
    int32_t Level = 0;
    std::string Name;
    std::string Desc;
    std::string Title;
    TABLE_COLUMNS(ExcelID, Level, Name, Desc, Title);
};

// The first type of troop is strong against the second.
struct SoldierCounterData {
    int32_t SoldierID1 = 0;
    int32_t CounterSoldierID2 = 0;
    float CounterRate3 = 0;
    TABLE_COLUMNS(SoldierID1, CounterSoldierID2, CounterRate3);
    WIRE_FIELDS(SoldierID1, CounterSoldierID2, CounterRate3);
};

namespace CommonMB {

extern std::vector<SoldierMBInfo> SoldierMB_List;
extern std::vector<SoldierDescInfo> SoldierDesc_List;
extern std::vector<SoldierCounterData> SoldierCounterList;
// From the level of a city or tile to the gold it costs to scout.
extern std::map<uint32_t, uint32_t> DetectInfo_Map;

}  // namespace CommonMB

namespace ZelCmn {

const SoldierMBInfo& GetSoldierInfoFromMb(int32_t ExcelID, int32_t Level);
const SoldierDescInfo& GetSoldierDescFromMb(int32_t ExcelID, int32_t Level);
// Names the type that beats `soldier_type` and the type that it beats; leaves alone one that there is not.
void GetCounterSoldier(int32_t soldier_type, int32_t& strong_soldier, int32_t& weak_soldier);
// In gold, for a city or tile of that level.
uint32_t GetScoutPrice(uint32_t level);

}  // namespace ZelCmn
}  // namespace ostrevan
