#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/reward_records.h"
#include "tables/table_row.h"

namespace ostrevan {

// What every kind of quest pays. The texts are numbers joined by "*"; a text of one piece gives nothing.
struct QuestReward {
    int32_t CharExp = 0;
    int32_t Food = 0;
    int32_t Wood = 0;
    int32_t Ore = 0;
    int32_t Gold = 0;
    int32_t Diamond = 0;
    std::string ItemStr;   // item*count*item*count...
    std::string ArmyStr;   // troop*level*count...
    std::string EquipStr;  // equipment*count...
};

// The reward's experience, resources, diamonds and items, then its equipment; troops are no loot.
std::vector<LootUnit> LootOf(const QuestReward& reward);

struct NewBieQuestInfo : QuestReward {
    int32_t ID = 0;
    std::string Title;
    std::string Desc;  // goal lines joined by "|"
    std::string Guide;
    TABLE_COLUMNS(OrZero(Desc), ID, CharExp, Food, Wood, Ore, Gold, Diamond, OrZero(ItemStr), OrZero(ArmyStr),
                  OrZero(EquipStr), OrZero(Title), OrZero(Guide));
};

// What the Target of a lord quest measures. The server judges it; the client only shows the row.
enum class CharQuestKind : int32_t {
    LordLevel = 1,
    ArmyForce = 2,
    VictorPath = 3,        // level AddTarget of stage Target is won
    TechnologyLevels = 4,  // summed over all technologies
    EquipmentWorn = 5,
    InAlliance = 6,
};

// A lord quest. The rows of one Type form a chain in file order.
struct CharQuestInfo : QuestReward {
    std::string Desc;
    int32_t Type = 0;  // a CharQuestKind
    int32_t Target = 0;
    int32_t AddTarget = 0;
    std::string IconName;
    TABLE_COLUMNS(OrZero(Desc), Type, Target, AddTarget, CharExp, Food, Wood, Ore, Gold, Diamond, ItemStr, ArmyStr,
                  EquipStr, IconName);
};

// Raise a building to level Target. The rows of one building form a chain in file order.
struct BuildQuestInfo : QuestReward {
    std::string Desc;
    int32_t BuildID = 0;
    int32_t Target = 0;
    int32_t NeedCharLevel = 0;
    std::string IconName;
    TABLE_COLUMNS(OrZero(Desc), BuildID, Target, NeedCharLevel, CharExp, Food, Wood, Ore, Gold, Diamond, ItemStr,
                  IconName);
};

// What a daily quest counts from the moment it is accepted.
enum class DailyQuestKind : int32_t { TrainTroops = 1, UpgradeBuildings = 2, WinVictorPath = 3, UseItems = 4 };

struct DailyQuestInfo : QuestReward {
    std::string Desc;
    int32_t Type = 0;  // a DailyQuestKind
    int32_t Target = 0;
    int32_t Star = 0;
    std::string IconName;
    TABLE_COLUMNS(OrZero(Desc), Type, Target, Star, CharExp, Food, Wood, Ore, Gold, Diamond, ItemStr, IconName);
};

// One step of the recommended order of quests.
struct GuideQuestInfo {
    uint32_t ID = 0;
    uint32_t QuestType = 0;  // 1 a lord quest, 2 a building quest
    uint32_t SubType = 0;    // the lord quest's Type or the building quest's BuildID
    uint32_t Target = 0;
    uint32_t AppendTarget = 0;
    TABLE_COLUMNS(ID, QuestType, SubType, Target, AppendTarget);
};

struct ContinuesLoginReward {
    std::string QuestDesc;
    uint32_t QuestType = 0;
    uint32_t ComplexIndex = 0;  // the login day
    uint32_t VipPoint = 0;
    std::string ItemStr;  // item*count
    TABLE_COLUMNS(OrZero(QuestDesc), QuestType, ComplexIndex, VipPoint, ItemStr);
};

struct DailyQuestDescInfo {
    int32_t DailyQuestNumPerDay = 0;
    int32_t RereshDailyQuestCost = 0;
    int32_t ResetDailyQuestCost = 0;
    int32_t FinishDailyQuestCost = 0;  // per star
    TABLE_COLUMNS(DailyQuestNumPerDay, RereshDailyQuestCost, ResetDailyQuestCost, At(4), FinishDailyQuestCost);
};

struct NewbieGuideMBInfo {
    uint32_t ID = 0;
    std::string Content;
    TABLE_COLUMNS(ID, Content);
};

namespace CommonMB {

extern std::map<uint32_t, NewbieGuideMBInfo> NewbieGuideMBInfo_Map;
extern std::map<int32_t, NewBieQuestInfo> NewBieQuestInfo_Map;
extern std::vector<CharQuestInfo> CharQuestInfo_List;
extern std::vector<BuildQuestInfo> BuildQuestInfo_List;
extern std::vector<DailyQuestInfo> DailyQuestInfo_List;
extern std::map<uint32_t, GuideQuestInfo> GuideQuestInfo_Map;
extern std::vector<ContinuesLoginReward> ContinuesLoginReward_List;
extern DailyQuestDescInfo DailyQuestDesc_Info;
extern std::vector<std::string> BadNameList;

}  // namespace CommonMB

namespace ZelCmn {

const CharQuestInfo& GetCharQuestFromMb(int32_t Subtype, int32_t Target, int32_t AddTarget);
const BuildQuestInfo& GetBuildingQuestFromMb(int32_t BuildID, int32_t Target);
const DailyQuestInfo& GetDailyQuestFromMb(int32_t Subtype, int32_t Star);
// The reward of that login day; past the last day the calendar starts again with its first row.
const ContinuesLoginReward& GetNextDayReward(uint32_t day);

}  // namespace ZelCmn
}  // namespace ostrevan
