#pragma once

#include <cstdint>

#include "city/windows/building_window.h"
#include "engine/ui/widgets.h"
#include "foundation/prefab_name.h"

// The windows of the buildings in which there is little to do but upgrade them.
namespace ostrevan {

class CastleInfoWin : public Window<CastleInfoWin, BuildingWindow> {
public:
    static constexpr auto kPath = PrefabName::CastleInfoWin;
    static CastleInfoWin* OpenWindow();
    void DismissPanel() override;

private:
    MB_TEXT TitleText() const override { return MB_TEXT::CASTLE_TITLE; }
    void InstantUpgradeBuilding() override;
};

class WareHouseInfoWin : public Window<WareHouseInfoWin, BuildingWindow> {
public:
    static constexpr auto kPath = PrefabName::WareHouseInfoWin;

private:
    MB_TEXT TitleText() const override { return MB_TEXT::WAREHOUSE_TITLE; }
};

// A mint or a plot. An idle plot can also be torn down or converted.
class ResBuildingInfoWin : public Window<ResBuildingInfoWin, BuildingWindow> {
public:
    static constexpr auto kPath = PrefabName::ResBuildingInfoWin;
    static ResBuildingInfoWin* OpenWindow();
    void DismissPanel() override;

private:
    OPERATIONS(DestroyBuilding, ChangeResBuilding);

    MB_TEXT TitleText() const override;
    void OnBuildingShown() override;
    void DestroyBuilding();
    void SureDestroyBuilding();
    void ChangeResBuilding();

    WIDGET(Object, plot_buttons);
};

// Turns a plot into another sort, for diamonds.
class ChangeResBuildingWin : public Window<ChangeResBuildingWin> {
public:
    static constexpr auto kPath = PrefabName::ChangeResBuildingWin;
    void InitialData(uint32_t auto_id, uint32_t level, uint32_t type);

private:
    OPERATIONS(ChangeResType);

    void AddChoice(uint32_t sort);
    void ShowDetail(uint32_t sort);
    void ChangeResType();

    uint32_t now_auto_id = 0;
    uint32_t spend_gem = 0;
    uint32_t chosen_sort_ = 0;

    WIDGET(Widget, res_obj);
    WIDGET(Template, res_item);
    WIDGET(Label, spend_gem_label);
};

}  // namespace ostrevan
