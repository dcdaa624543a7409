#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/countdown_label.h"
#include "items/equipment/equip_properties.h"
#include "records/item_records.h"
#include "tables/item_tables.h"

namespace ostrevan {

// One offer, with its stock, the player's limit, the time left and the button that buys it.
class LimitItemDetailPanel : public Component {
public:
    void InitialData(const TimedStoreUnit& offer);
    void Close();

private:
    OPERATIONS(BuyItem, ShowChestDetail);
    WIDGET(Sprite, item_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, desc_label);
    WIDGET(Label, buy_label);
    WIDGET(Label, total_label);
    WIDGET(Label, own_label);
    WIDGET(Label, price_label);
    WIDGET(CountdownLabel, time_label);
    WIDGET(Button, buy_btn);
    WIDGET(Button, info_btn);
    WIDGET(EquipProperties, equip_property_obj);

    void ShowGoods();
    void BuyItem();
    void ShowChestDetail();

    TimedStoreUnit now_data;
    ItemInfo now_info;
};

// The limited-time shop: a page of all the offers, and a page for the one that is chosen.
class LimitShopWin : public Window<LimitShopWin> {
public:
    static constexpr auto kPath = PrefabName::LimitShopWin;

    // With `reset` the list goes back to its start.
    void InitialData(bool reset);
    void RevealItemDetailPanel(const TimedStoreUnit& offer);

private:
    OPERATIONS(InitialData, CloseItemDetailPanel, OpenHelpWin);
    WIDGET(Object, shop_obj);
    WIDGET(ScrollView, shop_grid);
    WIDGET(Template, shop_item);
    WIDGET(Label, limit_shop_desc);
    WIDGET(Object, sold_out_icon);
    WIDGET(LimitItemDetailPanel, item_detail_panel);
    WIDGET(Tween, detail_tween);

    void ShowList(bool reset);
    void CloseItemDetailPanel();
    void OpenHelpWin();

    bool show_item_detail = false;
    TimedStoreUnit select_item_data;
};

}  // namespace ostrevan
