/*
 * Shows one item with a picker for the number, keeps the total in step with it, and sends the
 * purchase to the manager of the shop that the offer came from.
 */
#include "items/shop/buy_amount_wins.h"

#include <algorithm>

#include "foundation/common_data.h"
#include "items/items_manager.h"
#include "items/limit_shop_manager.h"
#include "tables/item_tables.h"

namespace ostrevan {

COMPONENT(BuyEquipMaterialWin);
COMPONENT(BuyMedalWin);

void BuyAmountWin::InitialShopData(const ItemInfo& item) {
    ShowOffer(item, Shop::kItems, ZelCmn::GetShopInfo(item.ExcelID).Price);
}

// The price has to be stored before the range is set, since the affordable number and RefreshCost
// both read it. With 100 diamonds, a price of 30 and `most` at 2, three are affordable and the
// range ends at 2. A price of zero gives zero, which avoids the division.
void BuyAmountWin::ShowOffer(const ItemInfo& item, Shop shop, uint32_t unit_price, uint32_t most) {
    shop_type = shop;
    item_id_ = item.ExcelID;
    price = unit_price;
    item_icon->SetSprite(item.IconName);
    item_name_label->SetText(item.Name);
    item_desc_label->SetText(item.ItemDesc);
    const uint32_t affordable = price > 0 ? CommonData::player_online_info.Diamond / price : 0;
    amount->SetRange(std::min(affordable, most), 1);
}

// Buy is offered only for a number that buys something: with none chosen, it is not there to be tapped in vain.
void BuyAmountWin::RefreshCost() {
    // Multiplied in 64 bits, as price times number may pass 32.
    diamond_label->SetText(std::to_string(uint64_t{price} * amount->value()));
    buy_btn->SetEnabled(amount->value() > 0);
}

void BuyAmountWin::Buy() {
    if (amount->value() == 0) return;
    if (shop_type == Shop::kLimitedTime) {
        LimitShopManager::instance().BuyShopItem(GoodsType::kItem, item_id_, amount->value());
    } else {
        ItemsManager::instance().BuyItem(item_id_, amount->value());
    }
}

}  // namespace ostrevan
