#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/shared_types.h"
#include "tables/table_row.h"

namespace ostrevan {

// What it takes to bring one type of building to one level.
struct BuildingInfo {
    int32_t ID = 0;
    std::string Name;
    int32_t Level = 0;
    int32_t BuildTime = 0;
    uint32_t Food = 0;
    uint32_t Wood = 0;
    uint32_t Ore = 0;
    uint32_t BeginID = 0;  // the instance ids of this type's places in the city
    uint32_t EndID = 0;
    int32_t DiamondPrice = 0;
    float DevelopPoint = 0;
    TABLE_COLUMNS(ID, Name, Level, BuildTime, Food, Wood, Ore, BeginID, EndID, At(10), DiamondPrice, DevelopPoint);
};

struct BuildingDesc {
    int32_t ID = 0;
    std::string Name;
    std::string Desc;
    std::string NextLevelDesc;  // a format text
    TABLE_COLUMNS(ID, Name, Desc, NextLevelDesc);
};

struct BuildQueue {
    uint32_t Index = 0;  // 1 for the first queue bought
    uint32_t DiamondPrice = 0;
    TABLE_COLUMNS(Index, DiamondPrice);
};

struct CastleInfo {
    uint32_t Level = 0;
    uint32_t ResNum = 0;  // open field plots
    uint32_t MintNum = 0;
    uint32_t FoodProduce = 0;
    uint32_t FoodCap = 0;
    uint32_t FoodProtect = 0;
    uint32_t WoodProduce = 0;
    uint32_t WoodCap = 0;
    uint32_t WoodProtect = 0;
    uint32_t OreProduce = 0;
    uint32_t OreCap = 0;
    uint32_t OreProtect = 0;
    uint32_t GoldProduce = 0;
    uint32_t GoldCap = 0;
    uint32_t GoldProtect = 0;
    TABLE_COLUMNS(Level, ResNum, MintNum, FoodProduce, FoodCap, FoodProtect, WoodProduce, WoodCap, WoodProtect,
                  OreProduce, OreCap, OreProtect, GoldProduce, GoldCap, GoldProtect);
};

struct CityResInfo {
    uint32_t Type = 0;
    uint32_t Level = 0;
    uint32_t Production = 0;  // a minute
    uint32_t Capacity = 0;
    TABLE_COLUMNS(Type, Level, Production, Capacity);

    uint32_t PerHour() const { return Production * 60; }
};

struct WareHouseInfo {
    uint32_t Level = 0;
    uint32_t Storage = 0;
    uint32_t Protect = 0;
    TABLE_COLUMNS(Level, Storage, Protect);
};

struct WorldResInfo {
    uint32_t Type = 0;
    uint32_t Level = 0;
    std::string Name;
    uint32_t Production = 0;
    TABLE_COLUMNS(Type, Level, Name, Production);
};

struct BarrackInfo {
    uint32_t Level = 0;
    float TrainAcc = 0;
    TABLE_COLUMNS(Level, TrainAcc);
};

struct CityWallInfo {
    uint32_t Level = 0;
    float DefenseEnhance = 0;
    TABLE_COLUMNS(Level, DefenseEnhance);
};

struct UniversityInfo {
    uint32_t Level = 0;
    float ResearchAcc = 0;
    TABLE_COLUMNS(Level, ResearchAcc);
};

struct WorkShopInfo {
    uint32_t Level = 0;
    float Acc = 0;
    TABLE_COLUMNS(Level, Acc);
};

// The workshop's recipe for a diamond.
struct WorkShopCrystalItem {
    int32_t MakeTime = 0;
    uint32_t CrystalID = 0;
    uint32_t CrystalNum = 0;
    TABLE_COLUMNS(MakeTime, Pair(CrystalID, CrystalNum));
};

struct MarketConfig {
    uint32_t TransportTime = 0;
    uint32_t SysCancelTime = 0;
    float MinBenefit = 0;  // bounds of what an offer may ask, as factors of what it gives
    float MaxBeneift = 0;
    TABLE_COLUMNS(TransportTime, At(2), SysCancelTime, MinBenefit, MaxBeneift);
};

struct MarketInfo {
    uint32_t Level = 0;
    uint32_t CaravanNum = 0;
    uint32_t Capacity = 0;
    float SpeedUp = 0;
    uint32_t AllianceTradeNum = 0;
    uint32_t AllianceTradeCapacity = 0;
    TABLE_COLUMNS(Level, CaravanNum, Capacity, SpeedUp, AllianceTradeNum, AllianceTradeCapacity);
};

struct AccelerateInfo {
    float UnitTime = 0;  // seconds that UnitCost gems buy
    int32_t UnitCost = 0;
    TABLE_COLUMNS(UnitTime, UnitCost);
};

namespace CommonMB {

extern std::map<int32_t, std::map<int32_t, BuildingInfo>> BuildingInfo_Map;
extern std::map<int32_t, BuildingDesc> BuildingDesc_Map;
extern std::map<uint32_t, BuildQueue> BuildQueue_Map;
extern std::map<uint32_t, CastleInfo> CastleInfo_Map;
extern std::map<std::string, CityResInfo> CityResInfo_Map;
extern std::map<uint32_t, WareHouseInfo> WareHouseInfo_Map;
extern std::vector<WorldResInfo> WorldResInfo_List;
extern std::map<uint32_t, BarrackInfo> BarrackInfo_Map;
extern std::map<uint32_t, CityWallInfo> CityWallInfo_Map;
extern std::map<uint32_t, UniversityInfo> UniversityInfo_Map;
extern std::map<uint32_t, WorkShopInfo> WorkShopInfo_Map;
extern WorkShopCrystalItem WorkShopCrystalItem_Info;
extern MarketConfig MarketConfig_Cfg;
extern std::map<uint32_t, MarketInfo> MarketInfo_Map;
extern AccelerateInfo Accelerate_Info;
// From a gem amount to the rate at which the part of a price above it is paid.
extern std::map<int32_t, float> Accelerate_Discount_Map;

}  // namespace CommonMB

namespace ZelCmn {

const BuildingInfo& GetBuildingInfoFromMb(int32_t ID, int32_t Level);
const BuildingDesc& GetBuildingDescFromMb(int32_t ID);
// How long the build takes when it goes faster by that fraction.
int32_t GetBuildSeconds(const BuildingInfo& target, float speed_bonus);
// 0 when no such queue is for sale.
uint32_t GetBuildingQueuePrice(uint32_t index);
const CastleInfo& GetCastleInfo(uint32_t level);
// What the castle itself yields and stores of the resource that this type of building produces.
CityResInfo GetCastleYield(uint32_t level, uint32_t type);
// The castle level that opens mint number `num`, or 0.
uint32_t GetCastleLevelForMint(uint32_t num);
const CityResInfo& GetCityResInfo(uint32_t type, uint32_t level);
// What a type of building produces; ALL when it produces nothing.
RESOURCE_TYPE GetResOfBuilding(uint32_t type);
const WareHouseInfo& GetWareHouseInfo(uint32_t level);
const WorldResInfo& GetWorldResInfo(uint32_t res_type, uint32_t level);
const BarrackInfo& GetBarrackInfo(uint32_t level);
const UniversityInfo& GetUniversityInfo(uint32_t level);
const WorkShopInfo& GetWorkshopInfo(uint32_t level);
const MarketInfo& GetMarketInfo(uint32_t level);
// The first market level with more caravans, or 0.
uint32_t GetNextMarketLevelForCaravan(uint32_t caravan_num);

// What is paid for a gem price after the discount bands.
int32_t GetAccelerateDiscount(int32_t diamond);
// The gem price of finishing a task that has this long to run.
int32_t GetInstantFinishPrice(int64_t seconds_left);

}  // namespace ZelCmn
}  // namespace ostrevan
