/*
 * Turns the text of a random chest into its list of certain prizes and its list of weighted ones.
 */
#include "tables/item_kinds.h"

#include <algorithm>

#include "tables/reward_text.h"

namespace ostrevan {

RandomChest ParseRandomChest(std::string_view text) {
    if (std::ranges::count(text, ',') != 1) return {};
    // The count above guarantees that the comma is found, so both substrings below are in range.
    const size_t comma = text.find(',');

    RandomChest chest;
    for (const auto& fields : ParseNumberGroups(text.substr(0, comma), 3)) {
        chest.certain.push_back({GoodsType{fields[0]}, fields[1], fields[2]});
    }
    for (const auto& fields : ParseNumberGroups(text.substr(comma + 1), 4)) {
        // The weight comes first in the text but last in ChestPrize: 10*2*501*1 becomes type 2, id
        // 501, count 1, weight 10.
        chest.possible.push_back({GoodsType{fields[1]}, fields[2], fields[3], fields[0]});
    }
    return chest;
}

}  // namespace ostrevan
