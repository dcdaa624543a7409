#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/table_row.h"

namespace ostrevan {

// The full strength of the defenders of a city on the world map.
struct Garrison {
    std::vector<uint32_t> ArmyList;  // the troop type of each position
    std::string ArmyLevelNumStr;     // level*count of each position
};

struct HolyCityInfo : Garrison {
    uint32_t CityLevel = 0;
    uint32_t CityType = 0;  // picks the picture
    std::string CityName;
    uint32_t GrailNum = 0;
    std::string RewardStr;  // as in the event reward tables
    TABLE_COLUMNS(CityLevel, CityName, GrailNum, At(5), RewardStr, ArmyList, ArmyLevelNumStr, At(14), CityType);
};

struct PegasusCityInfo : Garrison {
    uint32_t Level = 0;
    std::string Name;
    TABLE_COLUMNS(Level, Name, At(3), ArmyList, ArmyLevelNumStr);
};

struct DarkKnightCityInfo : Garrison {
    uint32_t Level = 0;
    uint32_t CityType = 0;  // picks the picture
    std::string Name;
    uint32_t Prospority = 0;
    TABLE_COLUMNS(Level, Name, Prospority, ArmyList, ArmyLevelNumStr, At(11), CityType);
};

// The dark knight's army at an alliance castle.
struct AllianceCastleInfo : Garrison {
    uint32_t Level = 0;
    std::string Name;
    TABLE_COLUMNS(Level, Name, ArmyList, ArmyLevelNumStr);
};

struct AllianceWarMainCastleInfo : Garrison {
    uint32_t Level = 0;
    TABLE_COLUMNS(Level, ArmyList, ArmyLevelNumStr);
};

struct AllianceWarMapClassInfo {
    uint32_t StarLevel = 0;
    std::string MainCastleName;
    std::string SubCastleName;
    uint32_t MainCastleProduce = 0;  // medals per minute
    uint32_t SubCastleProduce = 0;
    TABLE_COLUMNS(StarLevel, MainCastleName, SubCastleName, MainCastleProduce, SubCastleProduce);
};

struct AllianceWarQuestInfo {
    std::string QuestDesc;
    uint32_t MapClass = 0;   // the rows of the battlefield that has this quest
    uint32_t QuestStar = 0;  // the class of the areas that count
    uint32_t OccupyNum = 0;
    uint32_t MedalNum = 0;
    TABLE_COLUMNS(QuestDesc, MapClass, QuestStar, OccupyNum, MedalNum);
};

struct AllianceCrystalCaveInfo : Garrison {
    uint32_t Level = 0;
    uint32_t Production = 0;  // crystals per reward period
    TABLE_COLUMNS(Level, At(2), Production, ArmyList, ArmyLevelNumStr);
};

struct AllianceCrystalCfg {
    uint32_t StationNum = 0;
    uint32_t ResetTime = 0;
    uint32_t RewardTime = 0;
    uint32_t BuffTime = 0;
    TABLE_COLUMNS(StationNum, ResetTime, RewardTime, BuffTime);
};

namespace CommonMB {

extern std::map<uint32_t, HolyCityInfo> HolyCityInfo_Map;
extern std::map<uint32_t, PegasusCityInfo> PegasusCityInfo_Map;
extern std::map<uint32_t, DarkKnightCityInfo> DarkKnightCityInfo_Map;
extern std::map<uint32_t, AllianceCastleInfo> AllianceCastleInfo_Map;
extern std::map<uint32_t, AllianceWarMainCastleInfo> AllianceWarMainCastleInfo_Map;
extern std::map<uint32_t, AllianceWarMapClassInfo> AllianceWarMapClassInfo_Map;
extern std::map<uint32_t, AllianceCrystalCaveInfo> AllianceCrystalCaveInfo_Map;
extern std::vector<AllianceWarQuestInfo> AllianceWarQuestInfo_List;
extern AllianceCrystalCfg AllianceCrystal_Cfg;
extern float DragonMedalRatio;       // a world dragon's force per medal
extern uint32_t DragonRefreshTime;   // seconds, as the other times
extern uint32_t DragonMedalResRate;  // donated resources per medal
extern uint32_t PegasusRefreshTime;
extern uint32_t DarkCityRefreshTime;

}  // namespace CommonMB

namespace ZelCmn {

const HolyCityInfo& GetHolyCityInfo(uint32_t level);
const PegasusCityInfo& GetPegasusCityInfo(uint32_t level);
const DarkKnightCityInfo& GetDarkKnightCityInfo(uint32_t level);
const AllianceCastleInfo& GetAllianceCastleInfo(uint32_t level);
const AllianceWarMainCastleInfo& GetAllianceWarMainCastleInfo(uint32_t level);
const AllianceWarMapClassInfo& GetAllianceWarMapClassInfo(uint32_t star_level);
const AllianceCrystalCaveInfo& GetAllianceCrystalCaveData(uint32_t level);

}  // namespace ZelCmn
}  // namespace ostrevan
