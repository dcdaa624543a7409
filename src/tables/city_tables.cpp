/*
 * Loads the tables of city buildings, resources, the market and gem prices, and answers questions
 * about them. TABLE blocks fill the globals of CommonMB; the ZelCmn functions below read them, so
 * the tables must be loaded first. Plain lookups return a stored row, or a row of zeros when the
 * key is missing. The rest derive a figure: build times, the level that unlocks something, or the
 * gem price for finishing a task, which passes through the discount bands.
 */
#include "tables/city_tables.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "records/building_records.h"
#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

// Nested maps: first the building type, then its level.
std::map<int32_t, std::map<int32_t, BuildingInfo>> BuildingInfo_Map;
TABLE(InitialBuilding, "building") { table.Fill(BuildingInfo_Map, &BuildingInfo::ID, &BuildingInfo::Level); }

std::map<int32_t, BuildingDesc> BuildingDesc_Map;
TABLE(InitialBuildingDesc, "building_desc") { table.Fill(BuildingDesc_Map, &BuildingDesc::ID); }

std::map<uint32_t, BuildQueue> BuildQueue_Map;
TABLE(InitialBuildQueue, "build_queue") { table.Fill(BuildQueue_Map, &BuildQueue::Index); }

std::map<uint32_t, CastleInfo> CastleInfo_Map;
TABLE(InitialCastleInfo, "castle") { table.Fill(CastleInfo_Map, &CastleInfo::Level); }

// Keyed by type and level joined into one string, in that order.
std::map<std::string, CityResInfo> CityResInfo_Map;
TABLE(InitialCityResInfo, "res_building") {
    table.FillJoined(CityResInfo_Map, &CityResInfo::Type, &CityResInfo::Level);
}

std::map<uint32_t, WareHouseInfo> WareHouseInfo_Map;
TABLE(InitialWareHouseInfo, "storage") { table.Fill(WareHouseInfo_Map, &WareHouseInfo::Level); }

std::vector<WorldResInfo> WorldResInfo_List;
TABLE(InitialWorldResInfo, "worldres_cfg") { table.Fill(WorldResInfo_List); }

std::map<uint32_t, BarrackInfo> BarrackInfo_Map;
TABLE(InitialBarrackInfo, "barrack") { table.Fill(BarrackInfo_Map, &BarrackInfo::Level); }

std::map<uint32_t, CityWallInfo> CityWallInfo_Map;
TABLE(InitialCityWallInfo, "wall") { table.Fill(CityWallInfo_Map, &CityWallInfo::Level); }

std::map<uint32_t, UniversityInfo> UniversityInfo_Map;
TABLE(InitialUniversityInfo, "university") { table.Fill(UniversityInfo_Map, &UniversityInfo::Level); }

std::map<uint32_t, WorkShopInfo> WorkShopInfo_Map;
TABLE(InitialWorkShopInfo, "workshop") { table.Fill(WorkShopInfo_Map, &WorkShopInfo::Level); }

WorkShopCrystalItem WorkShopCrystalItem_Info;
TABLE(InitialWorkShopCrystalItemInfo, "diamond_recipe") {
    // Cleared first, so that an empty table leaves no recipe from an earlier load.
    WorkShopCrystalItem_Info = {};
    if (table.HasRows()) table.FillOne(WorkShopCrystalItem_Info);
}

MarketConfig MarketConfig_Cfg;
TABLE(InitialMarketCfg, "market_resource") {
    if (table.HasRows()) table.FillOne(MarketConfig_Cfg);
}

std::map<uint32_t, MarketInfo> MarketInfo_Map;
TABLE(InitialMarketInfo, "market") { table.Fill(MarketInfo_Map, &MarketInfo::Level); }

AccelerateInfo Accelerate_Info;
TABLE(InitialAccelerateInfo, "accelerate_cost") {
    table.FillOne(Accelerate_Info);
    // UnitTime divides the remaining seconds in GetInstantFinishPrice, so a value of 0 or less is
    // reported at load, against column 0.
    if (Accelerate_Info.UnitTime <= 0) table.FirstRow().Fail(0, "the unit of time must be above 0");
}

// The map keeps the bands in ascending order of gems, which GetAccelerateDiscount depends on.
std::map<int32_t, float> Accelerate_Discount_Map;
TABLE(InitialAccelereateDiscountInfo, "accelerate_cost_discount") { table.FillValues(Accelerate_Discount_Map); }

}  // namespace CommonMB

namespace {

// Rounds any fraction up, 66.7 to 67, and caps the result at the largest int32_t before the cast,
// as a larger count would not fit the signed type.
int32_t RoundUp(float figure) {
    return static_cast<int32_t>(std::min<uint32_t>(ToCount(std::ceil(figure)), std::numeric_limits<int32_t>::max()));
}

}  // namespace

namespace ZelCmn {

const BuildingInfo& GetBuildingInfoFromMb(int32_t ID, int32_t Level) {
    // A missing type gives an empty inner map, in which the level is then missing as well, so the
    // result is still a row of zeros.
    return RowOrZero(RowOrZero(CommonMB::BuildingInfo_Map, ID), Level);
}

const BuildingDesc& GetBuildingDescFromMb(int32_t ID) { return RowOrZero(CommonMB::BuildingDesc_Map, ID); }

// The bonus raises the speed and is not a cut in time: 100 seconds with a bonus of 0.5 take 100 /
// 1.5 = 66.7, so 67 seconds, not 50. The bonus must stay above -1, or the divisor is no longer
// positive.
int32_t GetBuildSeconds(const BuildingInfo& target, float speed_bonus) {
    return RoundUp(static_cast<float>(target.BuildTime) / (1 + speed_bonus));
}

uint32_t GetBuildingQueuePrice(uint32_t index) { return RowOrZero(CommonMB::BuildQueue_Map, index).DiamondPrice; }

const CastleInfo& GetCastleInfo(uint32_t level) { return RowOrZero(CommonMB::CastleInfo_Map, level); }

// Returned by value because the record is put together here from the castle's columns and is
// stored nowhere. The braces follow the field order of CityResInfo: type, level, production,
// capacity. A type that yields no resource gives all zeros.
CityResInfo GetCastleYield(uint32_t level, uint32_t type) {
    const CastleInfo& castle = GetCastleInfo(level);
    switch (type) {
        case BuildingSort::FARM: return {type, level, castle.FoodProduce, castle.FoodCap};
        case BuildingSort::SAWMILL: return {type, level, castle.WoodProduce, castle.WoodCap};
        case BuildingSort::SMELTER: return {type, level, castle.OreProduce, castle.OreCap};
        case BuildingSort::MINT: return {type, level, castle.GoldProduce, castle.GoldCap};
        default: return {};
    }
}

// Levels are walked upwards, so the first match is the lowest level. If levels 1 to 4 have 0, 1, 1
// and 2 mints, mint 2 gives level 4 and mint 1 gives level 2. The count must be equal, so a number
// that no level has gives 0.
uint32_t GetCastleLevelForMint(uint32_t num) {
    for (const auto& [level, castle] : CommonMB::CastleInfo_Map) {
        if (castle.MintNum == num) return level;
    }
    return 0;
}

const CityResInfo& GetCityResInfo(uint32_t type, uint32_t level) {
    // Type before level, as in the FillJoined call that built the keys.
    return RowOrZero(CommonMB::CityResInfo_Map, JoinedKey({type, level}));
}

RESOURCE_TYPE GetResOfBuilding(uint32_t type) {
    switch (type) {
        case BuildingSort::FARM: return RESOURCE_TYPE::FOOD;
        case BuildingSort::SAWMILL: return RESOURCE_TYPE::WOOD;
        case BuildingSort::SMELTER: return RESOURCE_TYPE::ORE;
        case BuildingSort::MINT: return RESOURCE_TYPE::GOLD;
        // ALL stands for no resource here, so callers must test for it before using the result as
        // a single resource.
        default: return RESOURCE_TYPE::ALL;
    }
}

const WareHouseInfo& GetWareHouseInfo(uint32_t level) { return RowOrZero(CommonMB::WareHouseInfo_Map, level); }

// Scans the list for the first tile row where both the type and the level match.
const WorldResInfo& GetWorldResInfo(uint32_t res_type, uint32_t level) {
    return FirstOrZero(CommonMB::WorldResInfo_List,
                       [&](const WorldResInfo& tile) { return tile.Type == res_type && tile.Level == level; });
}

const BarrackInfo& GetBarrackInfo(uint32_t level) { return RowOrZero(CommonMB::BarrackInfo_Map, level); }

const UniversityInfo& GetUniversityInfo(uint32_t level) { return RowOrZero(CommonMB::UniversityInfo_Map, level); }

const WorkShopInfo& GetWorkshopInfo(uint32_t level) { return RowOrZero(CommonMB::WorkShopInfo_Map, level); }

const MarketInfo& GetMarketInfo(uint32_t level) { return RowOrZero(CommonMB::MarketInfo_Map, level); }

// Strictly more caravans are needed, so levels that add none are passed over. With 1, 1, 2 and 3
// caravans on levels 1 to 4, having 1 gives level 3, and having 3 gives 0.
uint32_t GetNextMarketLevelForCaravan(uint32_t caravan_num) {
    for (const auto& [level, market] : CommonMB::MarketInfo_Map) {
        if (market.CaravanNum > caravan_num) return level;
    }
    return 0;
}

// Each band's rate applies only to the part of the price between its own key and the next, like
// tax brackets. With bands 100 at 0.75 and 500 at 0.5, a price of 700 is paid as 100 in full, 400
// * 0.75 = 300 and 200 * 0.5 = 100, together 500.
int32_t GetAccelerateDiscount(int32_t diamond) {
    const auto& bands = CommonMB::Accelerate_Discount_Map;
    // Without bands there is no discount, and begin() below would have no element to read.
    if (bands.empty()) return diamond;

    // The part up to the lowest key is paid in full; a price of 80 under a first key of 100 stays
    // 80 and skips the loop.
    auto total = static_cast<float>(std::min(diamond, bands.begin()->first));
    for (auto band = bands.begin(); band != bands.end() && band->first < diamond; ++band) {
        const auto next = std::next(band);
        // The last band has no upper key, so it reaches to the price itself. The others end at the
        // next key or at the price, whichever is lower.
        const int64_t top = next == bands.end() ? diamond : std::min(diamond, next->first);
        total += band->second * static_cast<float>(top - band->first);
    }
    return RoundUp(total);
}

// A unit of time that has been started is paid in full. If 60 seconds cost 2 gems, 150 seconds are
// 2.5 units, rounded up to 3, which makes 6 gems before the discount.
int32_t GetInstantFinishPrice(int64_t seconds_left) {
    const AccelerateInfo& unit = CommonMB::Accelerate_Info;
    // The unit is still 0 until its table is loaded; returning here avoids a division by zero.
    if (unit.UnitTime <= 0) return 0;
    const float units = std::ceil(static_cast<float>(seconds_left) / unit.UnitTime);
    // The product is formed as a float and capped by RoundUp, so a very long task cannot overflow
    // the integer price.
    return GetAccelerateDiscount(RoundUp(units * static_cast<float>(unit.UnitCost)));
}

}  // namespace ZelCmn
}  // namespace ostrevan
