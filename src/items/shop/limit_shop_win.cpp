/*
 * Shows the limited-time offers either as a list or, for a chosen one, as a detail panel. A tap on
 * a row passes its offer up to the window, which remembers it and lets InitialData pick the page.
 * InitialData looks the offer up again in LimitShopManager, so a call after the data has changed
 * shows the current counts and stays on the same page. A purchase goes straight to the manager, or
 * through BuyEquipMaterialWin when the goods are equipment material.
 */
#include "items/shop/limit_shop_win.h"

#include <algorithm>

#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/setting_win.h"
#include "items/chest_info_win.h"
#include "items/items_manager.h"
#include "items/limit_shop_manager.h"
#include "items/shop/buy_amount_wins.h"
#include "tables/item_kinds.h"

namespace ostrevan {
namespace {

// The row of an item; of anything else, only the name and icon that it has as equipment.
ItemInfo GoodsOf(const TimedStoreUnit& offer) {
    if (offer.nType1 == GoodsType::kItem) return ZelCmn::GetItemInfo(offer.nExcelID2);
    return ZelCmn::GetItemDetailByID(static_cast<uint32_t>(GoodsType::kEquipment), offer.nExcelID2);
}

std::string Tally(uint32_t part, uint32_t whole, bool exhausted) {
    const std::string text = Format("{0}/{1}", part, whole);
    return exhausted ? InRed(text) : text;
}

std::string StockText(const TimedStoreUnit& offer) {
    return Tally(offer.nLeftNum3, offer.nMaxNum4, offer.nLeftNum3 == 0);
}

// How many the stock and the player's limit allow.
uint32_t MostToBuy(const TimedStoreUnit& offer) {
    // A limit of zero stands for no limit, so the stock alone counts.
    if (offer.nLimitNum6 == 0) return offer.nLeftNum3;
    // The inner min keeps the unsigned subtraction from wrapping when more was bought than the
    // limit. With 10 left and a limit of 5, 3 bought leaves 2 to buy, and 7 bought leaves 5 - 5 =
    // 0.
    return std::min(offer.nLeftNum3, offer.nLimitNum6 - std::min(offer.nBoughtNum5, offer.nLimitNum6));
}

class LimitShopItem : public Component {
public:
    void InitialData(const TimedStoreUnit& offer) {
        now_data = offer;
        const ItemInfo goods = GoodsOf(offer);
        item_icon->SetSprite(goods.IconName);
        name_label->SetText(goods.Name);
        price_label->SetNumber(offer.Price8);
        num_label->SetText(StockText(offer));
    }

private:
    OPERATIONS(OpenItemDetailPanel);
    WIDGET(Sprite, item_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, price_label);
    WIDGET(Label, num_label);

    // Finds the window among the objects above it, so the row works only inside a LimitShopWin.
    void OpenItemDetailPanel() { object().GetAbove<LimitShopWin>()->RevealItemDetailPanel(now_data); }

    TimedStoreUnit now_data;
};

}  // namespace

// Both fields are set before ShowGoods, which reads them, and are kept as copies for the taps that
// come later.
void LimitItemDetailPanel::InitialData(const TimedStoreUnit& offer) {
    now_data = offer;
    now_info = GoodsOf(offer);
    ShowGoods();

    const bool limited = offer.nLimitNum6 > 0;
    buy_label->SetText(limited ? Tally(offer.nBoughtNum5, offer.nLimitNum6, offer.nBoughtNum5 >= offer.nLimitNum6)
                               : Text(MB_TEXT::UNLIMITED));
    total_label->SetText(StockText(offer));
    price_label->SetNumber(offer.Price8);
    // Sold out or at the player's limit, the offer stays readable but can't be bought.
    buy_btn->SetEnabled(MostToBuy(offer) > 0);
    // When the time runs out, the shop's data is asked for again, as the offers may have changed.
    time_label->Start({
        .end = offer.nLeftTime7,
        .text = [](int32_t left) { return left > 0 ? ZelCmn::GetFullTimeStrFromSec(left) : "00:00:00"; },
        .on_end = [] { LimitShopManager::instance().GetShopData(); },
    });
}

// The countdown stops along with the panel, since its end would ask for the shop's data.
void LimitItemDetailPanel::Close() {
    time_label->Stop();
    Hide();
}

void LimitItemDetailPanel::ShowGoods() {
    const ItemsManager& bag = ItemsManager::instance();
    const uint32_t id = now_data.nExcelID2;
    const bool is_item = now_data.nType1 == GoodsType::kItem;
    item_icon->SetSprite(now_info.IconName);
    name_label->SetText(now_info.Name);
    // Equipment comes from GoodsOf without a description, so a heading for its properties stands
    // in.
    desc_label->SetText(is_item ? now_info.ItemDesc : Text(MB_TEXT::PROPERTY_TITLE));
    own_label->SetNumber(is_item ? bag.GetItem(id).nNum2 : bag.GetEquipNum(id));
    info_btn->Show(TabOf(now_info) == ItemType::Chest);
    equip_property_obj->Show(!is_item);
    if (!is_item) equip_property_obj->SetEquipment(ZelCmn::GetEquipInfo(id, 1));
}

// The diamonds are checked against the price of one, which is all that most goods are bought in.
// Equipment material goes on to a window where the number is chosen, bounded there by the diamonds
// and by what MostToBuy gives.
void LimitItemDetailPanel::BuyItem() {
    if (!RequireDiamonds(now_data.Price8)) return;
    if (TabOf(now_info) != ItemType::EquipMaterial) {
        LimitShopManager::instance().BuyShopItem(now_data.nType1, now_data.nExcelID2, 1);
    } else if (auto* window = BuyEquipMaterialWin::OpenWindow()) {
        window->InitialLimitShopData(now_info, now_data, MostToBuy(now_data));
    }
}

void LimitItemDetailPanel::ShowChestDetail() {
    if (auto* window = ChestInfoWin::OpenWindow()) window->InitialData(now_info);
}

COMPONENT(LimitShopItem);
COMPONENT(LimitItemDetailPanel);
COMPONENT(LimitShopWin);

void LimitShopWin::InitialData(bool reset) {
    // Looked up afresh: its counts may have changed, or it may be gone.
    const TimedStoreUnit offer =
        LimitShopManager::instance().GetShopItem(select_item_data.nType1, select_item_data.nExcelID2);
    // An id of 0 means the offer was not found: the window falls back to the list instead of
    // showing goods that are gone.
    if (offer.nExcelID2 == 0) show_item_detail = false;
    if (!show_item_detail) return ShowList(reset);

    shop_obj->Hide();
    item_detail_panel->Show();
    detail_tween->PlayForward();
    item_detail_panel->InitialData(offer);
}

// Also the way back from the detail page: the tween is put back to its start so that it can play
// forward for the next offer.
void LimitShopWin::ShowList(bool reset) {
    const auto& offers = LimitShopManager::instance().item_list;
    detail_tween->Reset();
    item_detail_panel->Close();
    shop_obj->Show();
    FillRows<LimitShopItem>(*shop_grid, *shop_item, offers);
    // Coming back from an offer passes false, so the list isn't sent to its start.
    if (reset) shop_grid->ScrollToStart();
    limit_shop_desc->SetText(Text(MB_TEXT::LIMIT_SHOP_DESC));
    sold_out_icon->Show(offers.empty());
}

// Both fields have to be set before InitialData, which reads them to find the offer and pick the
// page.
void LimitShopWin::RevealItemDetailPanel(const TimedStoreUnit& offer) {
    select_item_data = offer;
    show_item_detail = true;
    InitialData(false);
}

void LimitShopWin::CloseItemDetailPanel() {
    show_item_detail = false;
    InitialData(false);
}

void LimitShopWin::OpenHelpWin() { SettingWin::OpenHelp(HelpTopic::OpenHelpLimitShop); }

}  // namespace ostrevan
