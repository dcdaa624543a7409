#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/reward_records.h"
#include "records/shared_types.h"
#include "tables/item_tables.h"

namespace ostrevan {

inline constexpr std::array kResources{RESOURCE_TYPE::FOOD, RESOURCE_TYPE::WOOD, RESOURCE_TYPE::ORE,
                                       RESOURCE_TYPE::GOLD};

enum class TROOP_KILL_TYPE : int32_t { HISTORY = 1, LAST_WEEK = 2, THIS_WEEK = 3 };

// "Food", "Diamonds", or the name of the item or equipment; empty for scores and event medals.
std::string LootName(const LootUnit& unit);

namespace ZelCmn {

// "Food*1.5K", "Diamonds*1500", "EXP+500"; empty for scores and event medals.
std::string GetNameFromLootUnit(const LootUnit& unit);

// The row of an item, where the ids 1 to 4 stand for the resources.
ItemInfo GetItemDetailByID(uint32_t excel_id);
// The name and icon of an item (type 1) or of equipment (type 2).
ItemInfo GetItemDetailByID(uint32_t item_type, uint32_t excel_id);

std::string GetResName(RESOURCE_TYPE res_type);
// What a tile of the world map that yields the resource is called.
std::string GetWorldResName(RESOURCE_TYPE res_type);

// From the entries of a drop-down back to what they name; the first kind for any other text.
RESOURCE_TYPE GetResType(std::string_view res_name);
TROOP_KILL_TYPE GetTroopKillType(std::string_view name);

}  // namespace ZelCmn
}  // namespace ostrevan
