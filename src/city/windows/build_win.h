#pragma once

#include <cstdint>

#include "city/windows/building_info_panel.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// One sort of building in the build window's list.
class BuildingItem : public Component {
public:
    void InitialData(uint32_t sort);

private:
    OPERATIONS(OpenBuildingInfoWin);
    void OpenBuildingInfoWin();

    uint32_t sort_ = 0;

    WIDGET(Sprite, building_icon);
    WIDGET(Label, building_name);
    WIDGET(Label, building_desc_label);
};

// What can be built on an open plot or mint, and the terms of the one that the player picks.
class BuildWin : public Window<BuildWin> {
public:
    struct BuildUnit {
        uint32_t sort = 0;
        uint32_t autoid = 0;
    };

    static constexpr auto kPath = PrefabName::BuildWin;
    static BuildWin* OpenWindow();

    void InitialData(const BuildUnit& build_unit);
    void OpenBuildingInfoPanel(uint32_t sort);
    // The sort whose terms are shown; 0 while the list is.
    uint32_t ChosenSort() const { return building_info_panel->object().active() ? Sort : 0; }
    void DismissPanel() override;

private:
    OPERATIONS(CloseBuildingInfoPanel);

    void OnCreated() override;
    void ShowList();
    void CloseBuildingInfoPanel();
    void ReqBuild();
    void ReqInstantBuild();

    uint32_t AutoID = 0;
    uint32_t Sort = 0;

    WIDGET(Label, window_title);
    WIDGET(Object, building_panel);
    WIDGET(Widget, building_grid);
    WIDGET(Template, building_item);
    WIDGET(BuildingInfoPanel, building_info_panel);
    WIDGET(Tween, detail_tween);
};

}  // namespace ostrevan
