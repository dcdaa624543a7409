/*
 * Declares the workshop window, which keeps no jobs of its own and draws them from
 * WorkshopManager. The checked tab decides which list is filled, and each make panel takes the
 * place of its grid while it is open.
 */
#pragma once

#include "city/windows/building_window.h"
#include "engine/ui/widgets.h"
#include "foundation/prefab_name.h"
#include "items/workshop/make_panels.h"

namespace ostrevan {

// The workshop: the building, its recipes for items and for equipment, and its jobs.
class WorkshopWin : public Window<WorkshopWin, BuildingWindow> {
public:
    static constexpr auto kPath = PrefabName::WorkShopWin;
    // Set before opening it, to start on the equipment.
    static inline bool ShowEquipPanel = false;

private:
    // WorkshopManager calls these by name through messages, so a new name here must be carried
    // over to its strings.
    OPERATIONS(RefreshData, ShowMakingPanel);

    // The title is fixed, whichever tab is checked.
    MB_TEXT TitleText() const override { return MB_TEXT::WORKSHOP_TITLE; }
    void OnCreated() override;
    void OnBuildingShown() override;

    void RefreshData();
    void ShowMakingPanel();
    void RefreshProduceTopRes();
    void ListItemRecipes();
    void ListEquipmentGroups();
    void ListJobs();

    WIDGET(Toggle, detail_tab);
    WIDGET(Toggle, props_tab);
    WIDGET(Toggle, equip_tab);
    WIDGET(Toggle, making_tab);
    WIDGET(Object, top_res_obj);
    WIDGET(Label, produce_medal_label);
    WIDGET(Label, produce_crystal_label);
    WIDGET(ScrollView, props_grid);
    WIDGET(ScrollView, equip_grid);
    WIDGET(ScrollView, making_grid);
    WIDGET(Object, idle_note);
    WIDGET(MakePropsPanel, make_props_panel);
    WIDGET(MakeEquipPanel, make_equip_panel);
    WIDGET(Template, props_item);
    WIDGET(Template, making_item);
};

}  // namespace ostrevan
