#pragma once

#include "city/windows/building_window.h"
#include "foundation/prefab_name.h"
#include "world/deploy/city_defense_panel.h"

namespace ostrevan {

// The wall: its upgrade, and the troops that man it.
class CityWallWin : public Window<CityWallWin, BuildingWindow> {
public:
    static constexpr auto kPath = PrefabName::CityWallWin;

    void RefreshData();
    void LoadFormation();

private:
    OPERATIONS(RefreshData, LoadFormation);

    MB_TEXT TitleText() const override { return MB_TEXT::CITYWALL_TITLE; }
    void OnBuildingShown() override { RefreshData(); }

    WIDGET(CityDefensePanel, defense_panel);
};

}  // namespace ostrevan
