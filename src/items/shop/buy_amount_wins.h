/*
 * Keeps the purchase itself in BuyAmountWin, while the two windows derived from it add their
 * prefab path and, in one case, a second way to fill it. One of the Initial methods has to run
 * after opening, because that is what sets the item, its price and the shop that Buy turns to.
 */
#pragma once

#include <cstdint>
#include <limits>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/amount_picker.h"
#include "records/item_records.h"

namespace ostrevan {

struct ItemInfo;

// Buys a chosen number of one item, as many as the player's diamonds pay for. The reply to the purchase closes it.
class BuyAmountWin : public WindowBase {
public:
    void InitialShopData(const ItemInfo& item);

protected:
    // Set by ShowOffer and read by Buy, since the two shops are served by different managers.
    enum class Shop { kItems, kLimitedTime };
    // `most` caps the number on top of what the diamonds allow; by default the diamonds alone
    // decide.
    void ShowOffer(const ItemInfo& item, Shop shop, uint32_t unit_price,
                   uint32_t most = std::numeric_limits<uint32_t>::max());

private:
    OPERATIONS(RefreshCost, Buy);
    WIDGET(Sprite, item_icon);
    WIDGET(Label, item_name_label);
    WIDGET(Label, item_desc_label);
    WIDGET(Label, diamond_label);
    WIDGET(AmountPicker, amount);
    WIDGET(Button, buy_btn);

    void RefreshCost();
    void Buy();

    Shop shop_type = Shop::kItems;
    uint32_t item_id_ = 0;
    uint32_t price = 0;
};

class BuyEquipMaterialWin : public Window<BuyEquipMaterialWin, BuyAmountWin> {
public:
    static constexpr auto kPath = PrefabName::BuyEquipMaterialWin;

    // The price is the offer's own, not that of the shop table, and `max` carries in what else
    // bounds the number.
    void InitialLimitShopData(const ItemInfo& item, const TimedStoreUnit& offer, uint32_t max) {
        ShowOffer(item, Shop::kLimitedTime, offer.Price8, max);
    }
};

class BuyMedalWin : public Window<BuyMedalWin, BuyAmountWin> {
public:
    static constexpr auto kPath = PrefabName::BuyMedalWin;
};

}  // namespace ostrevan
