#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "records/reward_records.h"

// The texts in which tables and mail spell rewards. What cannot be read is left out.
namespace ostrevan {

// The number that a text of digits spells; none for any other text, and for a number too large.
std::optional<uint32_t> ParseCount(std::string_view text);

// "1*2*3*4*5" in groups of `group_size`: {1, 2} and {3, 4} for a size of 2.
std::vector<std::vector<uint32_t>> ParseNumberGroups(std::string_view text, size_t group_size);

// "type*count*id" entries joined by ",", where the type is a LOOT_TYPE.
std::vector<LootUnit> ParseRewards(std::string_view text);

// Some tables number their rewards otherwise: 1 diamonds, 2 an item, 3 equipment, 4 the resource `id`.
LootUnit LootByTypeID(uint32_t type, uint32_t id, int32_t count);
// "type*count*id" entries joined by ",", in that other numbering.
std::vector<LootUnit> ParseRewardsByTypeID(std::string_view text);

// An ItemStr: "id*count*id*count...", as entries of type ITEM.
std::vector<LootUnit> ParseItemRewards(std::string_view text);

}  // namespace ostrevan
