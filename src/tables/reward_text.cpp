/*
 * Turns reward texts into loot entries by splitting them into pieces, reading the pieces as
 * numbers and grouping these. ParseNumberGroups does the shared work, and the other parsers differ
 * in group size and in how they read the type.
 */
#include "tables/reward_text.h"

#include <algorithm>
#include <charconv>

#include "tables/table_row.h"

namespace ostrevan {

std::optional<uint32_t> ParseCount(std::string_view text) {
    uint32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The end check rejects text with a readable start, such as "12a", which from_chars alone
    // would accept as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return count;
}

std::vector<std::vector<uint32_t>> ParseNumberGroups(std::string_view text, size_t group_size) {
    const std::vector<std::string_view> pieces = SplitCell(text, '*');
    std::vector<std::vector<uint32_t>> groups;
    // A size of 0 would never advance, hence the guard. An incomplete group at the end is dropped.
    for (size_t first = 0; group_size > 0 && first + group_size <= pieces.size(); first += group_size) {
        std::vector<uint32_t> group;
        for (size_t i = first; i < first + group_size; ++i) {
            if (const auto number = ParseCount(pieces[i])) group.push_back(*number);
        }
        // An unreadable piece costs only its own group: "1*x*3*4" in twos gives just {3, 4}.
        if (group.size() == group_size) groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<LootUnit> ParseRewards(std::string_view text) {
    std::vector<LootUnit> rewards;
    for (const std::string_view entry : SplitCell(text, ',')) {
        // Without this, an entry of six numbers would pass as two rewards.
        if (std::ranges::count(entry, '*') != 2) continue;
        for (const auto& numbers : ParseNumberGroups(entry, 3)) {
            // Count and id change places: "2*10*305" is stored as type 2, id 305, count 10.
            rewards.push_back({LOOT_TYPE{numbers[0]}, numbers[2], static_cast<int32_t>(numbers[1])});
        }
    }
    return rewards;
}

LootUnit LootByTypeID(uint32_t type, uint32_t id, int32_t count) {
    constexpr uint32_t kResource = 4;
    constexpr LOOT_TYPE kOthers[kResource] = {{}, LOOT_TYPE::DIAMOND, LOOT_TYPE::ITEM, LOOT_TYPE::EQUIP};
    // A resource's id is itself the LOOT_TYPE, so it moves into the type and the id becomes 0. An
    // id above GOLD falls through and gets the zero type.
    if (type == kResource && LOOT_TYPE{id} <= LOOT_TYPE::GOLD) return {LOOT_TYPE{id}, 0, count};
    return {type < kResource ? kOthers[type] : LOOT_TYPE{}, id, count};
}

std::vector<LootUnit> ParseRewardsByTypeID(std::string_view text) {
    std::vector<LootUnit> rewards = ParseRewards(text);
    // Until this step nType1 holds the table's own number, not a real LOOT_TYPE.
    for (LootUnit& unit : rewards) unit = LootByTypeID(static_cast<uint32_t>(unit.nType1), unit.nExtData2, unit.nNum3);
    return rewards;
}

std::vector<LootUnit> ParseItemRewards(std::string_view text) {
    std::vector<LootUnit> rewards;
    for (const auto& numbers : ParseNumberGroups(text, 2)) {
        rewards.push_back({LOOT_TYPE::ITEM, numbers[0], static_cast<int32_t>(numbers[1])});
    }
    return rewards;
}

}  // namespace ostrevan
