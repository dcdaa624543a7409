#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/table_row.h"

namespace ostrevan {

// The ExcelID of the events that the game knows by number.
enum class EventId : uint32_t {
    ProductionBoost = 3,
    Achievement = 5,
    Championship = 6,
    Arena = 8,
    HolyGrailWar = 9,
    RiseofEmpire = 12,
    CrystalCaves = 13,
    DragonTamer = 14,
    DragonSummon = 15,
    PegasusLegend = 16,
    DarkKnight = 17,
    AllianceWar = 18,
};

enum class RISEOFEMPIRE_EVENT_TYPE : int32_t { RESEARCH = 1, BUILD = 2, TRAINTROOPS = 3, LOTTERY = 4 };

// How an event looks in the events window of one server.
struct EventInfo {
    int32_t ServerID = 0;
    int32_t ID = 0;
    uint32_t ExcelID = 0;  // 0 for a row without a status on the server
    int32_t Eventtype = 0;
    int32_t TimeLimit = 0;
    std::string BgName;
    std::string EventStatus;
    std::string EventTitle;
    std::string EventDesc;
    std::string EventReward;
    int32_t IsOpen = 0;
    TABLE_COLUMNS(ServerID, ID, ExcelID, Eventtype, TimeLimit, BgName, EventStatus, EventTitle, EventDesc, EventReward,
                  IsOpen);
};

// How an event is tuned on one server. Every RewardStr of this file is entries of type*count*id joined by ",",
// where type 1 is diamonds, 2 an item, 3 equipment and 4 a resource.
struct ServerEventInfo {
    int32_t ServerID = 0;
    uint32_t ExcelID = 0;
    std::string BeginTime;
    std::string EndTime;
    uint32_t EventNum = 0;
    float FloatNum = 0;
    std::string EventStr;
    std::string RewardStr;
    uint32_t PersonalRewardID = 0;
    uint32_t AllianceRewardID = 0;
    uint32_t AchieveRewardID = 0;
    TABLE_COLUMNS(ServerID, ExcelID, BeginTime, EndTime, At(6), EventNum, FloatNum, EventStr, RewardStr,
                  PersonalRewardID, AllianceRewardID, AchieveRewardID);

    // Whether EventStr lists that growth activity.
    bool Counts(RISEOFEMPIRE_EVENT_TYPE type) const;
};

// One line of the achievement reward set ID.
struct AchieveReward {
    uint32_t ID = 0;
    uint32_t Points = 0;
    std::string RewardStr;
    TABLE_COLUMNS(ID, Points, RewardStr);
};

// One line of the rank reward set ID.
struct RankReward {
    uint32_t ID = 0;
    uint32_t RankBegin = 0;
    uint32_t RankEnd = 0;
    std::string RewardStr;
    TABLE_COLUMNS(ID, RankBegin, RankEnd, RewardStr);
};

using UniversalPersonalReward = RankReward;
using UniversalAllianceReward = RankReward;

struct ChampionSoldierScore {
    int32_t ExcelID = 0;
    int32_t Level = 0;
    uint32_t Score = 0;
    TABLE_COLUMNS(ExcelID, Level, Score);
};

struct ChampionCfg {
    uint32_t OccupiedLostScore = 0;
    uint32_t RankRefreshTime = 0;
    TABLE_COLUMNS(OccupiedLostScore, RankRefreshTime);
};

struct ArenaEventScore {
    uint32_t BeginRank = 0;
    uint32_t EndRank = 0;  // inclusive
    uint32_t ArenaScore = 0;
    TABLE_COLUMNS(BeginRank, EndRank, ArenaScore);
};

namespace CommonMB {

extern std::vector<EventInfo> EventInfo_List;
extern std::vector<ServerEventInfo> ServerEventInfo_List;
extern std::vector<AchieveReward> AchieveRewardList;
extern std::vector<UniversalPersonalReward> UniversalPersonalRewardList;
extern std::vector<UniversalAllianceReward> UniversalAllianceRewardList;
extern std::vector<ChampionSoldierScore> ChampionSoldierScoreList;
extern ChampionCfg Champion_Cfg;
extern std::vector<ArenaEventScore> ArenaEventScoreList;

}  // namespace CommonMB

namespace ZelCmn {

const EventInfo& GetClientEventInfoOn(int32_t server_id, uint32_t excel_id);
const ServerEventInfo& GetServerEventInfoOn(int32_t server_id, uint32_t excel_id);

std::vector<AchieveReward> GetAchieveRewardList(uint32_t ID);
std::vector<UniversalPersonalReward> GetUniversalPersonalRewardList(uint32_t ID);
std::vector<UniversalAllianceReward> GetUniversalAllianceRewardList(uint32_t ID);

// The score of the first band that holds the rank; 0 outside every band.
uint32_t GetArenaEventScore(uint32_t rank);

}  // namespace ZelCmn
}  // namespace ostrevan
