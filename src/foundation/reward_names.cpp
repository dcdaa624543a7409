/*
 * Turns loot records, resource kinds and table ids into display names and icons, and turns
 * drop-down texts back into enum values. Resource names come from a run of consecutive texts,
 * picked by position in kResources, while items and equipment are looked up in their tables.
 * GetNameFromLootUnit adds the amount to what LootName returns.
 */
#include "foundation/reward_names.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/texts.h"

namespace ostrevan {
namespace {

constexpr std::string_view kAllResources = "All";

// One of four texts that follow each other in the order of the resources.
std::string ResourceText(RESOURCE_TYPE type, MB_TEXT for_food) {
    // The index in kResources is the offset from for_food, so both must keep the same order: ORE
    // has index 2 and gives for_food + 2. A type outside the array gives an empty string.
    const auto found = std::ranges::find(kResources, type);
    if (found == kResources.end()) return "";
    return Text(static_cast<MB_TEXT>(static_cast<int32_t>(for_food) + (found - kResources.begin())));
}

ItemInfo NameAndIcon(std::string name, std::string icon) {
    ItemInfo detail;
    detail.Name = std::move(name);
    detail.IconName = std::move(icon);
    return detail;
}

}  // namespace

namespace ZelCmn {

std::string GetNameFromLootUnit(const LootUnit& unit) {
    const std::string short_count = GetNumStr(static_cast<uint32_t>(unit.nNum3));
    switch (unit.nType1) {
        case LOOT_TYPE::FOOD:
        case LOOT_TYPE::WOOD:
        case LOOT_TYPE::ORE:
        case LOOT_TYPE::GOLD: return LootName(unit) + "*" + short_count;
        case LOOT_TYPE::DIAMOND:
        case LOOT_TYPE::ITEM: return fmt::format("{}*{}", LootName(unit), unit.nNum3);
        case LOOT_TYPE::EXP: return "EXP+" + short_count;
        // Equipment lands here too, so it shows its name without a count.
        default: return LootName(unit);
    }
}

ItemInfo GetItemDetailByID(uint32_t excel_id) {
    const auto resource = static_cast<RESOURCE_TYPE>(excel_id);
    // An id that equals one of the kResources values is answered here and does not reach the item
    // table.
    if (std::ranges::count(kResources, resource) == 0) return GetItemInfo(excel_id);
    return NameAndIcon(GetResName(resource), GetResIconName(resource));
}

ItemInfo GetItemDetailByID(uint32_t item_type, uint32_t excel_id) {
    switch (LOTTERY_AWARD_TYPE{item_type}) {
        case LOTTERY_AWARD_TYPE::ITEM: return GetItemInfo(excel_id);
        case LOTTERY_AWARD_TYPE::EQUIP:
            return NameAndIcon(GetEquipDesc(excel_id).Name, GetEquipDesc(excel_id).IconName);
    }
    // Any other item_type gives an ItemInfo with its default values.
    return {};
}

std::string GetResName(RESOURCE_TYPE res_type) {
    return res_type == RESOURCE_TYPE::ALL ? std::string(kAllResources) : ResourceText(res_type, MB_TEXT::FOOD);
}

std::string GetWorldResName(RESOURCE_TYPE res_type) { return ResourceText(res_type, MB_TEXT::WORLD_FARM); }

RESOURCE_TYPE GetResType(std::string_view res_name) {
    if (res_name == kAllResources) return RESOURCE_TYPE::ALL;
    // Compares through GetResName, the same function that gives the names, so both directions
    // agree while the texts stay the same.
    const auto found = std::ranges::find(kResources, res_name, GetResName);
    return found == kResources.end() ? RESOURCE_TYPE::FOOD : *found;
}

TROOP_KILL_TYPE GetTroopKillType(std::string_view name) {
    if (name == "Last Week") return TROOP_KILL_TYPE::LAST_WEEK;
    return name == "Current Week" ? TROOP_KILL_TYPE::THIS_WEEK : TROOP_KILL_TYPE::HISTORY;
}

}  // namespace ZelCmn

std::string LootName(const LootUnit& unit) {
    switch (unit.nType1) {
        case LOOT_TYPE::DIAMOND: return Text(MB_TEXT::DIAMOND);
        case LOOT_TYPE::ITEM: return ZelCmn::GetItemInfo(unit.nExtData2).Name;
        case LOOT_TYPE::EXP: return Text(MB_TEXT::EXP);
        case LOOT_TYPE::EQUIP: return ZelCmn::GetEquipDesc(unit.nExtData2).Name;
        // The cast relies on LOOT_TYPE and RESOURCE_TYPE sharing their values for the four
        // resources. Loot types that match none of them end up with an empty name.
        default: return ResourceText(static_cast<RESOURCE_TYPE>(unit.nType1), MB_TEXT::FOOD);
    }
}

}  // namespace ostrevan
