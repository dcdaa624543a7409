#pragma once

#include <vector>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "items/equipment/equip_panel.h"
#include "tables/item_kinds.h"

namespace ostrevan {

// The list of the shop or of the bag, with its own tabs of kinds; its row template says which.
class ItemListPanel : public Component {
public:
    void RefreshData(const std::vector<const ItemInfo*>& items, bool from_start);
    // The kind its tabs pick.
    ItemType kind() const;
    void SelectMaterialsQuietly();

private:
    WIDGET(Tabs, item_tab);
    WIDGET(Toggle, material_tab);
    WIDGET(ScrollView, list);
    WIDGET(Template, item_row);
    WIDGET(Object, empty_note);
};

// The item shop, the bag and the spare equipment, a tab for each.
class ItemsWin : public Window<ItemsWin> {
public:
    static constexpr auto kPath = PrefabName::ItemsWin;
    // Makes the next refresh turn to the shop's materials.
    static inline bool ShowMaterialPanel = false;

    static ItemsWin* OpenWindow();
    void InitialData();

private:
    OPERATIONS(InitialData, ChangeTab);
    WIDGET(Label, title_label);
    WIDGET(Toggle, shop_tab);
    WIDGET(Toggle, props_tab);
    WIDGET(Toggle, equip_tab);
    WIDGET(ItemListPanel, shop_panel);
    WIDGET(ItemListPanel, props_panel);
    WIDGET(EquipPanel, equip_panel);

    void ChangeTab();
    void Fill(bool from_start);
};

}  // namespace ostrevan
