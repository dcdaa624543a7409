#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/table_row.h"

namespace ostrevan {

// What a server can limit or switch on. A limit of 0 leaves the feature its own default.
enum class GAME_FEATURE : uint32_t {
    EQUIP_GRADE = 1,     // highest grade that the workshop lists
    BURIEDTREASURE = 2,  // highest stage
    TROOP_LEVEL = 3,     // highest level that the barrack trains
    CITYHALL = 4,        // highest building level
    ALTAR_STORM = 8,     // 1 opens the storm altar
};

struct ServerControl {
    uint32_t ServerID = 0;
    uint32_t FeatureID = 0;
    uint32_t Value = 0;
    TABLE_COLUMNS(ServerID, FeatureID, Value);
};

// What the storm altar takes for one special troop.
struct SpecialTroopInfo {
    uint32_t ID = 0;
    uint32_t Level = 0;
    uint32_t RuneID = 0;
    uint32_t RuneNum = 0;
    uint32_t Medal = 0;
    void ReadColumns(const TableRow& row);
};

struct SpecialTroopServerControl {
    uint32_t ServerID = 0;
    uint32_t TroopID = 0;
    uint32_t Level = 0;
    uint32_t Value = 0;  // 0 is closed
    TABLE_COLUMNS(ServerID, TroopID, Level, Value);
};

struct ArmyDeathRate {
    int32_t ServerID = 0;  // 0 serves every server that has no rows of its own
    int32_t BattleType = 0;
    int32_t ExcelID = 0;
    int32_t Level = 0;
    float HurtRate = 0;
    float DeathRate = 0;
    TABLE_COLUMNS(ServerID, BattleType, ExcelID, Level, HurtRate, DeathRate);
};

struct ChangeResPrice {
    uint32_t Level = 0;
    uint32_t Diamond = 0;
    TABLE_COLUMNS(Level, Diamond);
};

struct CrystalMineInfo {
    uint32_t Level = 0;
    std::vector<uint32_t> ArmyList;  // the guard's troop type on each position
    std::string ArmyLevelNumStr;     // level*count of each position
    uint32_t Production = 0;         // per minute
    uint32_t Capcity = 0;
    uint32_t DetectGold = 0;
    TABLE_COLUMNS(Level, ArmyList, ArmyLevelNumStr, Production, Capcity, DetectGold);
};

struct FriendQuotaInfo {
    uint32_t FriendBasicNum = 0;
    uint32_t Price = 0;  // diamonds for Num more friends
    uint32_t Num = 0;
    TABLE_COLUMNS(FriendBasicNum, Price, Num);
};

namespace CommonMB {

extern std::vector<ServerControl> ServerControl_List;
extern std::vector<SpecialTroopInfo> SpecialTroopInfo_List;
extern std::map<std::string, SpecialTroopServerControl> SpecialTroopServerControl_Map;
extern std::vector<ArmyDeathRate> ArmyDeathRateList;
extern std::map<uint32_t, ChangeResPrice> ChangeResPrice_Map;
extern std::map<uint32_t, CrystalMineInfo> CrystalMineInfo_Map;
extern FriendQuotaInfo FriendQuota_Info;
extern float SiegeDebuff;  // the penalty of an occupied city, as a fraction

}  // namespace CommonMB

namespace ZelCmn {

// The last row of that server and feature.
ServerControl GetServerControlOn(int32_t server_id, GAME_FEATURE feature);
const SpecialTroopServerControl& GetSpecialTroopServerControlOn(int32_t server_id, uint32_t troop_id, uint32_t level);
// A server with any row of its own never falls back on the common rows.
const ArmyDeathRate& GetSoldierDeathRateOn(int32_t server_id, int32_t troop_id, int32_t level);

const SpecialTroopInfo& GetSpecialTroopInfoFromMb(int32_t troop_id, int32_t level);
uint32_t GetChangeResPrice(uint32_t level);
const CrystalMineInfo& GetCrystalMineInfo(uint32_t level);

}  // namespace ZelCmn
}  // namespace ostrevan
