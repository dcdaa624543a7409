/*
 * Holds the price, gift and lottery rows of the store in global containers that the table loaders
 * fill, and looks rows up by diamonds, by total bought or by lottery type.
 */
#include "tables/purchase_tables.h"

#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

std::map<uint32_t, LotteryMBInfo> LotteryInfo_Map;
TABLE(InitialLotteryInfo, "lottery_cfg") { table.Fill(LotteryInfo_Map, &LotteryMBInfo::LotteryType); }

std::map<float, RechargeDiamond> RechargeDiamond_Map;
TABLE(InitialRechargeDiamondInfo, "recharge_diamond") { table.Fill(RechargeDiamond_Map, &RechargeDiamond::Money); }

std::map<uint32_t, FreeGemInfo> FreeGemInfo_Map;
TABLE(InitialFreeGemInfo, "free_gem") { table.Fill(FreeGemInfo_Map, &FreeGemInfo::ID); }

FirstBuyReward FirstBuyReward_Info;
TABLE(InitialFirstBuyReward, "first_recharge_award") { table.FillOne(FirstBuyReward_Info); }

std::map<int32_t, TotalBuyReward> TotalBuyReward_Map;
TABLE(InitialTotalBuyReward, "total_recharge_award") { table.Fill(TotalBuyReward_Map, &TotalBuyReward::TotalGems); }

}  // namespace CommonMB

// Packages are keyed by price, so this scans them from the cheapest up, and of two with the same
// diamonds the cheaper one answers. The float price is widened to double.
double ZelCmn::GetPriceFromDiamond(uint32_t diamond) {
    for (const auto& [price, package] : CommonMB::RechargeDiamond_Map) {
        if (package.DiamondNum == diamond) return price;
    }
    return 0;
}

TotalBuyReward ZelCmn::GetTotalBuyInfo(int32_t total_buy_num) {
    // The bound is strict: with tiers at 100 and 500, a total of 100 already gives the 500 tier,
    // and 500 gives zeros.
    const auto next = CommonMB::TotalBuyReward_Map.upper_bound(total_buy_num);
    return next == CommonMB::TotalBuyReward_Map.end() ? TotalBuyReward{} : next->second;
}

const LotteryMBInfo& ZelCmn::GetLotteryInfo(uint32_t lottery_type) {
    return RowOrZero(CommonMB::LotteryInfo_Map, lottery_type);
}

}  // namespace ostrevan
