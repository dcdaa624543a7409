#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/table_row.h"

namespace ostrevan {

struct GuildInfo {
    uint32_t GuildLevel = 0;
    uint32_t GuildDev = 0;  // development points needed to reach this level
    uint32_t GuildCap = 0;
    uint32_t DeputyNum = 0;
    uint32_t ElderNum = 0;
    TABLE_COLUMNS(GuildLevel, GuildDev, GuildCap, DeputyNum, ElderNum);
};

// What a post (1 chief, 2 deputy, 3 elder, 4 member) may do. Only the value 1 allows.
struct GuildRight {
    uint32_t PostID = 0;
    uint32_t Abdicate = 0;
    uint32_t Dismiss = 0;
    uint32_t AppointDeputy = 0;
    uint32_t Fire = 0;
    uint32_t AgreeApply = 0;
    uint32_t ModifyIntro = 0;
    uint32_t ModifyComment = 0;
    TABLE_COLUMNS(PostID, At(3), Abdicate, Dismiss, AppointDeputy, At(7), Fire, At(9), AgreeApply, ModifyIntro,
                  ModifyComment);
};

struct GuildTechInfo {
    uint32_t TechID = 0;  // the number of the troop property that it raises
    std::string TechName;
    uint32_t TechLevel = 0;
    uint32_t GuildLevel = 0;
    uint32_t Dev = 0;
    float Effect = 0;
    TABLE_COLUMNS(TechID, TechName, TechLevel, GuildLevel, Dev, Effect);
};

struct GuildDonationInfo {
    uint32_t DonateNum = 0;
    uint32_t DevAdd = 0;
    uint32_t ResCost = 0;
    uint32_t DiamondCost = 0;
    std::string RewardItem;  // item*count
    TABLE_COLUMNS(DonateNum, DevAdd, ResCost, DiamondCost, RewardItem);
};

// A stage of the alliance instance.
struct GuildInstanceInfo {
    uint32_t ID = 0;
    uint32_t Dev = 0;
    std::vector<uint32_t> ArmyList;  // the troop type of each position
    std::string ArmyLevelStr;        // level*count of each position
    std::string ItemStr;             // item*count
    float Scale = 0;
    float PosX = 0;
    float PosY = 0;
    TABLE_COLUMNS(ID, At(2), ArmyList, ArmyLevelStr, At(10), Dev, ItemStr, At(13), Scale, PosX, PosY);
};

namespace CommonMB {

extern std::map<uint32_t, GuildInfo> GuildInfo_Map;
extern uint32_t CreateGuild_Cost;  // gold
extern uint32_t QuitGuildTimeLimit;
extern std::map<uint32_t, GuildRight> GuildRight_Map;
extern std::map<std::string, GuildTechInfo> GuildTechInfo_Map;
extern std::map<uint32_t, GuildDonationInfo> GuildDonationInfo_Map;
extern std::vector<GuildInstanceInfo> GuildInstanceInfo_List;
extern uint32_t GuildInstanceChallengeNum;
extern uint32_t AddGuildInstancePrice;

}  // namespace CommonMB

namespace ZelCmn {

const GuildInfo& GetGuildInfo(uint32_t level);
const GuildDonationInfo& GetGuildDonationInfo(uint32_t donate_num);
const GuildRight& GetGuildRight(uint32_t post_id);
const GuildTechInfo& GetGuildTechInfo(uint32_t tech_id, uint32_t level);
const GuildInstanceInfo& GetGuildInstanceInfo(uint32_t stage);

}  // namespace ZelCmn
}  // namespace ostrevan
