#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/property_type.h"
#include "tables/table_row.h"

namespace ostrevan {

struct ItemInfo {
    uint32_t ExcelID = 0;
    uint32_t UseType = 0;
    int32_t ShowType = 0;
    std::string Name;
    std::string ItemStr;  // what the item gives; its form depends on UseType
    std::string IconName;
    std::string ItemDesc;
    uint32_t Use = 0;
    uint32_t RankID = 0;  // place in lists
    TABLE_COLUMNS(ExcelID, Name, UseType, At(5), ItemStr, At(7), ShowType, IconName, ItemDesc, Use, RankID);
};

// One piece of equipment at one level. The bonuses are fractions.
struct EquipInfo {
    uint32_t ExcelID = 0;
    std::string Name;
    uint32_t Level = 0;
    uint32_t Exp = 0;
    uint32_t Quality = 0;
    uint32_t Slot = 0;
    float Attack = 0;
    float Defense = 0;
    float Crit = 0;
    float Resist = 0;
    float Avoid = 0;
    float Accurate = 0;
    TABLE_COLUMNS(ExcelID, Name, Level, Exp, Quality, Slot, Attack, Defense, Crit, Resist, Avoid, Accurate);

    float Bonus(PropertyType property) const;
};

struct EquipDescInfo {
    uint32_t ExcelID = 0;
    std::string Name;
    std::string IconName;
    std::string Desc;
    TABLE_COLUMNS(ExcelID, Name, IconName, Desc);
};

struct EquipMakeInfo {
    uint32_t ExcelID = 0;
    uint32_t WorkShopLevel = 0;
    uint32_t Food = 0;
    uint32_t Wood = 0;
    uint32_t Ore = 0;
    uint32_t Gold = 0;
    uint32_t MakeTime = 0;
    std::string ItemStr;  // the materials
    uint32_t Star = 0;
    std::string IconName;
    TABLE_COLUMNS(ExcelID, WorkShopLevel, Food, Wood, Ore, Gold, MakeTime, ItemStr, Star, IconName);
};

struct WorkShopItem {
    uint32_t ExcelID = 0;
    uint32_t Gold = 0;
    uint32_t MedalID = 0;
    uint32_t Medal = 0;
    int32_t MakeTime = 0;
    TABLE_COLUMNS(ExcelID, At(4), Gold, MakeTime, Pair(MedalID, Medal));
};

// A timed protection or boost of the kingdom.
struct StatusInfo {
    uint32_t StatusID = 0;
    float Effect = 0;
    std::string Title;
    uint32_t StatusType = 0;
    std::string IconName;
    std::vector<uint32_t> ItemList;  // the items that give it
    uint32_t ResType = 0;
    std::string StatusDesc;
    TABLE_COLUMNS(StatusID, Effect, Title, StatusType, ItemList, IconName, ResType, StatusDesc);
};

struct ShopItemInfo {
    uint32_t ExcelID = 0;
    uint32_t Price = 0;
    TABLE_COLUMNS(ExcelID, Price);
};

struct GoldMarketLevel {
    uint32_t LordLevel = 0;
    int32_t GoldSellMax = 0;
};

namespace CommonMB {

extern std::map<uint32_t, ItemInfo> ItemInfo_Map;
extern std::vector<EquipInfo> EquipInfo_List;
extern std::map<uint32_t, EquipDescInfo> EquipDescInfo_Map;
extern std::map<uint32_t, EquipMakeInfo> EquipMakeInfo_Map;
extern std::vector<WorkShopItem> WorkShopItem_List;
extern std::map<uint32_t, StatusInfo> StatusInfo_Map;
extern std::map<uint32_t, ShopItemInfo> ShopInfo_Map;
// No table fills this while the gold market is closed.
extern std::map<uint32_t, GoldMarketLevel> GoldMarketLevel_Map;

}  // namespace CommonMB

namespace ZelCmn {

const ItemInfo& GetItemInfo(uint32_t excel_id);
const ShopItemInfo& GetShopInfo(uint32_t excel_id);
const StatusInfo& GetStatusInfo(uint32_t status_id);
const EquipInfo& GetEquipInfo(uint32_t excel_id, uint32_t level);
const EquipDescInfo& GetEquipDesc(uint32_t excel_id);

// The experience that the equipment `target_id` gains from being fed a piece of the given level and experience.
uint32_t CalcSynthExp(uint32_t target_id, uint32_t excel_id, uint32_t level, uint32_t extra_exp);

int32_t GetGoldSellNumByCharLevel(uint32_t level);
const GoldMarketLevel& GetNextLevelGoldSell(uint32_t level);

}  // namespace ZelCmn
}  // namespace ostrevan
