/*
 * Lets the player choose how many eggs or horns to hatch and shows the price in medals.
 * InitialData fixes the item, its price and the range, ShowCost follows the chosen amount, and
 * Hatch passes both item and amount to DragonTamerManager.
 */
#include "alliance_events/dragons/hatch_wins.h"

#include <algorithm>

#include <fmt/format.h>

#include "alliance_events/dragons/dragon_tamer_manager.h"
#include "foundation/formats.h"
#include "foundation/player_lookups.h"
#include "items/items_manager.h"
#include "tables/item_tables.h"
#include "tables/reward_text.h"

namespace ostrevan {

COMPONENT(UseDragonEggWin);
COMPONENT(UsePegasusHornWin);

void HatchWindow::InitialData(const ItemInfo& item) {
    // The price is the second number of the first pair before the comma. Without a comma, find
    // gives npos and substr takes the whole text.
    const auto costs = ParseNumberGroups(item.ItemStr.substr(0, item.ItemStr.find(',')), 2);
    now_item = static_cast<uint32_t>(item.ExcelID);
    price = costs.empty() ? 0 : costs.front()[1];
    const uint32_t medals = ZelCmn::GetMedalNum();
    // With 12 eggs, 50 medals and a price of 20, the most is min(12, 2) = 2. A price of 0 allows
    // none, which also avoids the division.
    const uint32_t max_num = std::min(ItemsManager::instance().GetItem(now_item).nNum2, price > 0 ? medals / price : 0);

    item_icon->SetSprite(item.IconName);
    item_name_label->SetText(item.Name);
    item_desc_label->SetText(item.ItemDesc);
    amount->SetRange(max_num, 1);
    medal_label->SetText(OpeningCost(medals, price));
}

std::string HatchWindow::OpeningCost(uint32_t medals, uint32_t each) const {
    return fmt::format("{}/{}", medals, each);
}

std::string UseDragonEggWin::OpeningCost(uint32_t medals, uint32_t each) const {
    return fmt::format("{}/{}", each, medals);
}

void HatchWindow::ShowCost() {
    const uint32_t medals = ZelCmn::GetMedalNum();
    // When none can be hatched the price of one is shown instead of 0.
    const uint32_t cost = std::max(amount->value(), amount->maximum() == 0 ? 1u : 0u) * price;
    const std::string held = std::to_string(medals);
    medal_label->SetText(fmt::format("{}/{}", medals < cost ? InRed(held) : held, cost));
    // Hatch is offered only for a number that hatches something.
    hatch_btn->SetEnabled(amount->value() > 0);
}

void HatchWindow::Hatch() {
    if (amount->value() > 0) DragonTamerManager::instance().HatchMonster(now_item, amount->value());
}

}  // namespace ostrevan
