/*
 * Fills the item window and its rows. Opening, a tab change or a message from the bag leads to
 * Fill, which takes item ids from the shop table or the bag, keeps those of the chosen kind in
 * order of rank and hands them to a list panel. Each row keeps a copy of its item, and its buttons
 * act on that copy later, through ItemsManager or by opening another window. A successful purchase
 * comes back as a new refresh once the bag has changed.
 */
#include "items/items_win.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "city/building_manager.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/widgets/row_list.h"
#include "items/chest_info_win.h"
#include "items/items_manager.h"
#include "items/shop/buy_amount_wins.h"
#include "items/workshop/workshop_win.h"

namespace ostrevan {
namespace {

// What a row of the shop and a row of the bag have in common.
class ItemRow : public Component {
public:
    virtual void InitialData(const ItemInfo& item) {
        now_item_info = item;
        item_icon->SetSprite(item.IconName);
        title_label->SetText(item.Name);
        desc_label->SetText(item.ItemDesc);
        // Shortened, as a count up to the most the bag holds would not fit the row in full.
        have_label->SetText(
            Text(MB_TEXT::HAVE_NUMBER, ZelCmn::GetNumStr(ItemsManager::instance().GetItem(item.ExcelID).nNum2)));
        info_btn->Show(TabOf(item) == ItemType::Chest);
    }

protected:
    ItemInfo now_item_info;

private:
    OPERATIONS(ShowChestDetail);
    WIDGET(Sprite, item_icon);
    WIDGET(Label, title_label);
    WIDGET(Label, desc_label);
    WIDGET(Label, have_label);
    WIDGET(Button, info_btn);

    void ShowChestDetail() {
        if (auto* window = ChestInfoWin::OpenWindow()) window->InitialData(now_item_info);
    }
};

class ShopItem : public ItemRow {
public:
    void InitialData(const ItemInfo& item) override {
        // The base goes first, since Price() reads now_item_info, which the base sets.
        ItemRow::InitialData(item);
        buy_btn->SetText(std::to_string(Price()));
    }

private:
    OPERATIONS(BuyItem);
    WIDGET(Button, buy_btn);

    uint32_t Price() const { return ZelCmn::GetShopInfo(now_item_info.ExcelID).Price; }

    void BuyItem() {
        // The price of one piece is checked here, even when a window for choosing the amount comes
        // next. Without such a window exactly one is bought.
        if (!RequireDiamonds(Price())) return;
        if (TabOf(now_item_info) == ItemType::EquipMaterial) {
            if (auto* window = BuyEquipMaterialWin::OpenWindow()) window->InitialShopData(now_item_info);
        } else if (now_item_info.ExcelID == ItemExcelID::MEDAL) {
            if (auto* window = BuyMedalWin::OpenWindow()) window->InitialShopData(now_item_info);
        } else {
            ItemsManager::instance().BuyItem(now_item_info.ExcelID, 1);
        }
    }
};

class MyPropsItem : public ItemRow {
public:
    void InitialData(const ItemInfo& item) override {
        ItemRow::InitialData(item);
        use_btn->Show(item.Use == 1);
    }

private:
    OPERATIONS(UseItem);
    WIDGET(Button, use_btn);

    void UseItem() {
        if (TabOf(now_item_info) == ItemType::EquipMaterial) {
            // Materials are not used from the bag; their button leads to the workshop. The flag is
            // set first, so that it already stands when that window opens.
            WorkshopWin::ShowEquipPanel = true;
            BuildingManager::instance().OpenWorkShopWin();
        } else {
            ItemsManager::instance().UseItem(now_item_info);
        }
    }
};

// The items of one tab among the keys of a map, the highest rank first.
std::vector<const ItemInfo*> ItemsOfTab(const auto& by_item_id, ItemType tab) {
    std::vector<const ItemInfo*> items;
    for (const auto& entry : by_item_id) {
        if (const ItemInfo& item = ZelCmn::GetItemInfo(entry.first); TabOf(item) == tab) items.push_back(&item);
    }
    // Ranks 3, 7, 3 come out as 7, 3, 3, with the two equal ones still in the order of the map.
    std::ranges::stable_sort(items, std::greater{}, &ItemInfo::RankID);
    return items;
}

}  // namespace

COMPONENT(ShopItem);
COMPONENT(MyPropsItem);
COMPONENT(ItemListPanel);
COMPONENT(ItemsWin);

void ItemListPanel::RefreshData(const std::vector<const ItemInfo*>& items, bool from_start) {
    // InitialData is virtual, so this one call fills a shop row or a bag row, whichever the
    // template holds.
    FillRows<ItemRow>(*list, *item_row, items, [](ItemRow& row, const ItemInfo* item) { row.InitialData(*item); });
    empty_note->Show(items.empty());
    if (from_start) list->ScrollToStart();
}

// The tabs stand in the order of their kinds.
ItemType ItemListPanel::kind() const { return static_cast<ItemType>(item_tab->selected() + 1); }

void ItemListPanel::SelectMaterialsQuietly() { material_tab->SetCheckedQuietly(); }

ItemsWin* ItemsWin::OpenWindow() {
    ItemsWin* window = Window::OpenWindow();
    if (window) window->InitialData();
    return window;
}

void ItemsWin::InitialData() {
    title_label->SetText(Text(MB_TEXT::ITEMS_TITLE));
    // Read and cleared in one step, so a request turns the tab once. Later refreshes leave the
    // player on the tab he chose and do not scroll the list back.
    const bool to_materials = std::exchange(ShowMaterialPanel, false);
    if (to_materials) {
        // Both tabs are set before Fill, which reads checked() and kind() to choose what to show.
        shop_tab->SetCheckedQuietly();
        shop_panel->SelectMaterialsQuietly();
    }
    Fill(to_materials);
}

void ItemsWin::ChangeTab() { Fill(true); }

void ItemsWin::Fill(bool from_start) {
    if (shop_tab->checked()) {
        shop_panel->RefreshData(ItemsOfTab(CommonMB::ShopInfo_Map, shop_panel->kind()), from_start);
    }
    if (props_tab->checked()) {
        props_panel->RefreshData(ItemsOfTab(ItemsManager::ItemMap, props_panel->kind()), from_start);
    }
    if (equip_tab->checked()) equip_panel->RefreshData(from_start);
}

}  // namespace ostrevan
