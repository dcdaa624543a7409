#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/table_row.h"

namespace ostrevan {

// A diamond package of the store.
struct RechargeDiamond {
    float Money = 0;
    uint32_t DiamondNum = 0;  // also names the store product
    uint32_t GiftDiamondNum = 0;
    uint32_t VIPPoint = 0;
    uint32_t Hot = 0;
    uint32_t HighValue = 0;
    std::string Bonus;
    uint32_t AllianceGift = 0;
    std::string GiftPic;
    TABLE_COLUMNS(Money, DiamondNum, GiftDiamondNum, VIPPoint, Hot, HighValue, Bonus, AllianceGift, GiftPic);
};

struct FirstBuyReward {
    int32_t Gems = 0;
    std::string ItemStr;  // item*count...
    TABLE_COLUMNS(At(1), Gems, ItemStr);
};

struct TotalBuyReward {
    int32_t TotalGems = 0;
    int32_t RewardGems = 0;
    std::string ItemStr;  // item*count...
    TABLE_COLUMNS(TotalGems, RewardGems, ItemStr);
};

struct LotteryMBInfo {
    uint32_t LotteryType = 0;
    std::string LotteryName;
    uint32_t DiamondPrice = 0;
    uint32_t DrawPointID = 0;
    uint32_t DrawPointNum = 0;
    uint32_t DevelopPoint = 0;
    TABLE_COLUMNS(LotteryType, LotteryName, DiamondPrice, Pair(DrawPointID, DrawPointNum), DevelopPoint);
};

struct FreeGemInfo {
    uint32_t ID = 0;
    uint32_t ExcelID = 0;  // the kind of offer
    std::string RewardDesc;
    std::string IconName;
    TABLE_COLUMNS(ID, ExcelID, RewardDesc, IconName);
};

namespace CommonMB {

extern std::map<uint32_t, LotteryMBInfo> LotteryInfo_Map;
extern std::map<float, RechargeDiamond> RechargeDiamond_Map;
extern std::map<uint32_t, FreeGemInfo> FreeGemInfo_Map;
extern FirstBuyReward FirstBuyReward_Info;
extern std::map<int32_t, TotalBuyReward> TotalBuyReward_Map;

}  // namespace CommonMB

namespace ZelCmn {

// The price of the package with that many diamonds; 0 when there is none.
double GetPriceFromDiamond(uint32_t diamond);
// The next tier above that total; zeros once every tier is reached.
TotalBuyReward GetTotalBuyInfo(int32_t total_buy_num);
const LotteryMBInfo& GetLotteryInfo(uint32_t lottery_type);

}  // namespace ZelCmn
}  // namespace ostrevan
