#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/reward_records.h"
#include "tables/table_row.h"

namespace ostrevan {

// The enemy of a solo fight. Entry i of the three lists is the stack on position i.
struct EnemyArmy {
    std::vector<uint32_t> ArmyList;
    std::vector<uint32_t> ArmyLevelList;
    std::vector<uint32_t> ArmyNumList;
    float AtkAdd = 0;
    float DefAdd = 0;
    float Crit = 0;
    float Resist = 0;
    float Avoid = 0;
    float Accurate = 0;

    // The stacks that all three lists describe; a careless table may give lists of different lengths.
    std::size_t StackCount() const;

protected:
    // Reads the troop cell, the level-and-count cell and the six rates that follow them.
    void ReadArmy(const TableRow& row, std::size_t first_column);
};

inline constexpr uint32_t kTreasureLevels = 5;  // of a stage

struct BTDrop {
    uint32_t chance = 0;  // in percent
    LootUnit loot;
};

// A level of the buried treasure.
struct BTMBInfo : EnemyArmy {
    uint32_t Stage = 0;
    uint32_t Level = 0;
    std::string DropItemStr;  // groups of chance in percent*kind*count*id; kind 2 is an item, 3 equipment
    void ReadColumns(const TableRow& row);
    std::vector<BTDrop> Drops() const;
};

struct BTCfg {
    uint32_t BattleNum = 0;
    uint32_t MaxPlayerNum = 0;
    uint32_t RetryNum = 0;
    std::string ItemStr;
    TABLE_COLUMNS(BattleNum, MaxPlayerNum, ItemStr, RetryNum);
};

struct BTDesc {
    uint32_t ID = 0;
    std::string Name;
    std::string IconName;
    TABLE_COLUMNS(ID, Name, IconName);
};

struct WorldConquestInfo : EnemyArmy {
    uint32_t ID = 0;
    std::string DropItem;  // item*count...
    std::vector<uint32_t> DropEquipList;
    void ReadColumns(const TableRow& row);
};

struct WorldConquestDesc {
    uint32_t ID = 0;
    std::string Name;
    uint32_t Force = 0;
    std::string IconName;
    TABLE_COLUMNS(ID, Name, Force, IconName);
};

struct WorldConquestCfg {
    uint32_t BattleNum = 0;
    uint32_t RetryNum = 0;
    std::string ItemStr;
    uint32_t AddNum = 0;
    TABLE_COLUMNS(BattleNum, RetryNum, ItemStr, AddNum);
};

struct VictorPathInfo : EnemyArmy {
    uint32_t Stage = 0;
    uint32_t Level = 0;
    std::string Name;  // that of level 1 also names the stage
    uint32_t Exp = 0;  // no column gives it
    void ReadColumns(const TableRow& row);
};

// The troop whose picture stands for a victor-path level.
struct VictorPathDesc {
    uint32_t Stage = 0;
    uint32_t Level = 0;
    uint32_t SoldierID = 0;
    uint32_t SoldierLevel = 0;
    TABLE_COLUMNS(Stage, Level, SoldierID, SoldierLevel);
};

struct VictorPathCfg {
    uint32_t BattleNum = 0;
    std::string ItemName;
    uint32_t AddNum = 0;
    TABLE_COLUMNS(BattleNum, ItemName, AddNum);
};

struct ArenaInfo {
    uint32_t ChallengeNum = 0;
    uint32_t ChallengeCD = 0;
    uint32_t BasicPrice = 0;
    uint32_t AddPrice = 0;
    TABLE_COLUMNS(At(2), ChallengeNum, ChallengeCD, BasicPrice, AddPrice);
};

namespace CommonMB {

extern std::map<std::string, BTMBInfo> BTMBInfo_Map;
extern BTCfg BT_Cfg;
extern std::map<uint32_t, BTDesc> BTDesc_Map;
extern std::map<uint32_t, WorldConquestInfo> WorldConquestInfo_Map;
extern std::map<uint32_t, WorldConquestDesc> WorldConquestDesc_Map;
extern WorldConquestCfg WorldConquest_Cfg;
extern uint32_t WCShadowPrice;
extern ArenaInfo Arena_Info;
extern std::map<std::string, VictorPathInfo> VictorPathInfo_Map;
extern std::map<std::string, VictorPathDesc> VictorPathDesc_Map;
extern VictorPathCfg VictorPath_Cfg;

}  // namespace CommonMB

namespace ZelCmn {

int32_t CalcNPCForce(float force, int32_t num);
// The force of all stacks, raised by the army's rates.
int32_t GetEnemyForce(const EnemyArmy& army);

// Of the next arena fight, after `bought` others.
uint32_t GetArenaFightPrice(uint32_t bought);

const BTMBInfo& GetBTLevelInfoFromMb(uint32_t stage, uint32_t level);
int32_t GetBTLevelForce(const BTMBInfo& bt_info);
const VictorPathInfo& GetVPInfoByID(uint32_t stage, uint32_t level);
std::string GetVPLevelIconName(uint32_t stage, uint32_t level);

}  // namespace ZelCmn
}  // namespace ostrevan
