/*
 * Loads the item, equipment, recipe, status and shop tables into global containers and looks rows
 * up in them. Rows with a unique id sit in maps, while equipment is a list searched by id and
 * level. On top of these lookups it works out the experience gained by feeding equipment and the
 * gold selling limits by lord level. The containers must be filled before any of this gives useful
 * results.
 */
#include "tables/item_tables.h"

#include <cmath>
#include <iterator>

#include "tables/item_kinds.h"
#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

std::map<uint32_t, ItemInfo> ItemInfo_Map;
TABLE(InitialItemInfo, "item") { table.Fill(ItemInfo_Map, &ItemInfo::ExcelID); }

// A list, because one ExcelID has a row for each level and a map keyed by it could hold only one
// of them.
std::vector<EquipInfo> EquipInfo_List;
TABLE(InitialEquipInfo, "equipment") { table.Fill(EquipInfo_List); }

std::map<uint32_t, EquipDescInfo> EquipDescInfo_Map;
TABLE(InitialEquipDescInfo, "equipment_desc") { table.Fill(EquipDescInfo_Map, &EquipDescInfo::ExcelID); }

std::map<uint32_t, EquipMakeInfo> EquipMakeInfo_Map;
TABLE(InitialEquipMakeInfo, "equipment_recipe") { table.Fill(EquipMakeInfo_Map, &EquipMakeInfo::ExcelID); }

std::vector<WorkShopItem> WorkShopItem_List;
TABLE(InitialWorkShopItemInfo, "item_recipe") { table.Fill(WorkShopItem_List); }

std::map<uint32_t, StatusInfo> StatusInfo_Map;
TABLE(InitialStatusInfo, "status") { table.Fill(StatusInfo_Map, &StatusInfo::StatusID); }

std::map<uint32_t, ShopItemInfo> ShopInfo_Map;
TABLE(InitialShopInfo, "item_store") { table.Fill(ShopInfo_Map, &ShopItemInfo::ExcelID); }

std::map<uint32_t, GoldMarketLevel> GoldMarketLevel_Map;

}  // namespace CommonMB

float EquipInfo::Bonus(PropertyType property) const {
    switch (property) {
        case PropertyType::ATK: return Attack;
        case PropertyType::DEF: return Defense;
        case PropertyType::CRIT: return Crit;
        case PropertyType::RESIST: return Resist;
        case PropertyType::AVOID: return Avoid;
        case PropertyType::ACCURATE: return Accurate;
    }
    // Reached only by a value that no case names, such as a number cast to the enum.
    return 0;
}

namespace ZelCmn {

const ItemInfo& GetItemInfo(uint32_t excel_id) { return RowOrZero(CommonMB::ItemInfo_Map, excel_id); }

const ShopItemInfo& GetShopInfo(uint32_t excel_id) { return RowOrZero(CommonMB::ShopInfo_Map, excel_id); }

const StatusInfo& GetStatusInfo(uint32_t status_id) { return RowOrZero(CommonMB::StatusInfo_Map, status_id); }

const EquipInfo& GetEquipInfo(uint32_t excel_id, uint32_t level) {
    return FirstOrZero(CommonMB::EquipInfo_List,
                       [&](const EquipInfo& equip) { return equip.ExcelID == excel_id && equip.Level == level; });
}

const EquipDescInfo& GetEquipDesc(uint32_t excel_id) { return RowOrZero(CommonMB::EquipDescInfo_Map, excel_id); }

uint32_t CalcSynthExp(uint32_t target_id, uint32_t excel_id, uint32_t level, uint32_t extra_exp) {
    const uint32_t target_quality = GetEquipInfo(target_id, 1).Quality;
    const EquipInfo& fed = GetEquipInfo(excel_id, 1);

    // The level comes from the server, so it is not trusted to bound the walk.
    uint32_t sum = 0;
    // Counts experience in units of the piece's first level, for the scaled result at the end. The
    // division is between whole numbers: 250 against 100 adds 2.
    float quotients = 0;
    for (uint32_t step = 1; step <= level && step <= CommonMB::EquipInfo_List.size(); ++step) {
        const uint32_t exp = GetEquipInfo(excel_id, step).Exp;
        sum += exp;
        if (fed.Exp > 0) quotients += static_cast<float>(exp / fed.Exp);
    }

    if (target_quality <= kTopOrdinaryQuality) return extra_exp + sum;
    // Returning here also keeps the unsigned subtraction of qualities below from wrapping around.
    if (fed.Quality >= target_quality) return sum;
    // Guards the division by fed.Exp below.
    if (fed.Exp == 0) return 0;
    // Each grade of difference divides the worth by ten: 10 for one grade, 1 for two. For a target
    // of quality 16 and a piece of quality 14 whose first two levels hold 100 and 250, with 50
    // extra, quotients is 3 and the result is (0.5 + 3) * 1, rounded up to 4.
    const float worth = 100.0f / std::pow(10.0f, static_cast<float>(target_quality - fed.Quality));
    return ToCount(std::ceil((static_cast<float>(extra_exp) / static_cast<float>(fed.Exp) + quotients) * worth));
}

int32_t GetGoldSellNumByCharLevel(uint32_t level) {
    // The row before the first higher key is the one in force: with keys 10 and 20, level 15 uses
    // row 10. Below the lowest key, or with an empty map, there is no such row and the answer is
    // 0.
    const auto above = CommonMB::GoldMarketLevel_Map.upper_bound(level);
    return above == CommonMB::GoldMarketLevel_Map.begin() ? 0 : std::prev(above)->second.GoldSellMax;
}

const GoldMarketLevel& GetNextLevelGoldSell(uint32_t level) {
    // Strictly above: with keys 10 and 20, level 10 gives row 20, while level 20 has no next row.
    const auto above = CommonMB::GoldMarketLevel_Map.upper_bound(level);
    return above == CommonMB::GoldMarketLevel_Map.end() ? RowOrZero(CommonMB::GoldMarketLevel_Map, 0) : above->second;
}

}  // namespace ZelCmn
}  // namespace ostrevan
