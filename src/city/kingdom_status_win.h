#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "tables/item_tables.h"

namespace ostrevan {

// The kingdom at a glance: its production, its buildings, its protections and boosts, and the items that give those.
class KingdomStatusWin : public Window<KingdomStatusWin> {
public:
    static constexpr auto kPath = PrefabName::KingdomStatusWin;
    // Set before opening it, to start on the buildings or on the items of a boost.
    static inline bool show_build_panel = false;
    static inline bool show_atk_status_panel = false;
    static inline bool show_def_status_panel = false;

    static KingdomStatusWin* OpenWindow();
    void DismissPanel() override;
    // What the items panel shows the items of: a resource's producing building, or 0 for a boost or no panel.
    uint32_t ChosenResource() const { return props_obj->active() ? now_status_info.ResType : 0; }
    bool ShowsResources() const { return res_tab->checked(); }

private:
    OPERATIONS(InitialData, ChangePanel);

    void OnCreated() override;
    void InitialData();
    // Back to the tab's own list.
    void ChangePanel();
    void ListResources();
    void ListBuildings();
    void ListStatuses();
    void OpenPropPanel(const StatusInfo& info);
    void ListItems();

    WIDGET(Toggle, res_tab);
    WIDGET(Toggle, build_tab);
    WIDGET(Toggle, status_tab);
    WIDGET(Object, list_obj);
    WIDGET(Label, protect_label);
    WIDGET(ScrollView, list);
    WIDGET(Template, res_item);
    WIDGET(Template, build_item);
    WIDGET(Template, status_item);

    WIDGET(Object, props_obj);
    WIDGET(Tween, props_tween);
    WIDGET(Sprite, props_icon);
    WIDGET(Label, props_title);
    WIDGET(Label, cap_label);
    WIDGET(ScrollView, props_grid);
    WIDGET(Template, props_item);

    StatusInfo now_status_info;
};

}  // namespace ostrevan
