#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tables/table_row.h"

namespace ostrevan {

struct CharTemplate {
    uint32_t BaseCom = 0;  // command at lord level 1
    uint32_t GrowCom = 0;  // command gained with each level
    uint32_t BuildQueue = 0;
    uint32_t Food = 0;  // what a new lord starts with; only the practice realm reads these
    uint32_t Wood = 0;
    uint32_t Ore = 0;
    uint32_t Gold = 0;
    TABLE_COLUMNS(At(1), Food, Wood, Ore, Gold, BaseCom, GrowCom, BuildQueue);
};

struct CharLevelExp {
    uint32_t Level = 0;
    int32_t Exp = 0;  // needed to reach this level
    TABLE_COLUMNS(Level, Exp);
};

struct VipRightInfo {
    int32_t VipLevel = 0;
    int32_t TotalVipCount = 0;
    int32_t FriendTop = 0;
    int32_t MailBoxCap = 0;
    int32_t SendMailTop = 0;
    int32_t MarchNum = 0;
    int32_t ResetDailyQuestNum = 0;
    int32_t ResetVPNum = 0;
    int32_t ResetWCNum = 0;
    int32_t RsearchWaitNum = 0;
    int32_t TrainSoldierWaitNum = 0;
    int32_t MakeItemWaitNum = 0;
    int32_t BuyBuildQueue = 0;
    TABLE_COLUMNS(VipLevel, TotalVipCount, FriendTop, MailBoxCap, SendMailTop, MarchNum, ResetDailyQuestNum, ResetVPNum,
                  ResetWCNum, RsearchWaitNum, TrainSoldierWaitNum, MakeItemWaitNum, BuyBuildQueue);
};

namespace CommonMB {

extern CharTemplate CharTemplate_Info;
extern std::map<uint32_t, CharLevelExp> CharLevelExp_Map;
extern std::map<int32_t, VipRightInfo> VipRightInfo_Map;
extern std::map<int32_t, std::string> Warn_Err_Tips_Map;

}  // namespace CommonMB

namespace ZelCmn {

const VipRightInfo& GetVipInfo(int32_t vip_level);
// The lowest VIP level that allows more bought build queues; the highest level when none does.
int32_t GetNextVipBuyBuildQueue(int32_t vip_level);
int32_t GetNextVipAddBuildQueue(int32_t build_num);

// How many troops a lord commands by his level, and how many more by the level of his command skill.
uint32_t GetComOfChar(uint32_t lord_level);
uint32_t GetAddCom(uint32_t command_skill_level);

}  // namespace ZelCmn
}  // namespace ostrevan
