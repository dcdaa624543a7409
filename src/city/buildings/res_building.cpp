/*
 * Takes a plot or mint through its three stages: closed, open to build on, and built. The TILE
 * state covers the first two, and InitialTile does its work only in that state. Once
 * InitialBuilding or InitialTimeTe has set another state, opening the tile again can't wipe what
 * stands there. Each stage sets its own picture, and the last two also set what a tap does.
 */
#include "city/buildings/res_building.h"

#include "city/windows/build_win.h"
#include "city/windows/building_wins.h"
#include "engine/ui/widgets.h"
#include "foundation/icon_names.h"
#include "tables/city_tables.h"

namespace ostrevan {

COMPONENT(ResBuilding);

void ResBuilding::InitialData(uint32_t auto_id, uint32_t excel_id) {
    // Replaces the whole state, so level, event and times go back to zero.
    state_ = {.ExcelID = excel_id, .AutoID = auto_id, .BuildState = BuildingState::TILE};
    lock_sign->Show(excel_id == BuildingSort::MINT);
}

void ResBuilding::InitialTile(uint32_t building_type) {
    // Callers that really want an empty plot must set TILE first, as CancelBuildRst and
    // DestroyBuildingRst do.
    if (state_.BuildState != BuildingState::TILE) return;
    EndWorks(BuildingState::TILE);
    state_.Level = 0;
    state_.ExcelID = building_type;
    level_label->Hide();
    ShowPicture(building_type == BuildingSort::MINT ? "tile_mint" : "tile_active");
    on_tap = [this] { OpenBuildWin(); };
}

void ResBuilding::InitialBuilding(const BuildingUnit& unit) {
    Building::InitialBuilding(unit);
    ShowBuilding();
}

void ResBuilding::InitialTimeTe(const TimeTeUnit& build) {
    Building::InitialTimeTe(build);
    ShowBuilding();
}

void ResBuilding::CancelBuildRst(uint32_t excel_id) {
    // Level 0 means that the first build was cancelled, so the plot becomes an open tile again. A
    // cancelled upgrade from level 3 goes to NORMAL, and InitialTile then returns at once, leaving
    // level 3 standing.
    EndWorks(state_.Level == 0 ? BuildingState::TILE : BuildingState::NORMAL);
    InitialTile(excel_id);
}

void ResBuilding::DestroyBuildingRst(uint32_t excel_id) {
    state_.BuildState = BuildingState::TILE;
    InitialTile(excel_id);
}

void ResBuilding::ChangeResType(uint32_t res_type) {
    // The level stays, so production and capacity are now looked up for the new sort at the old
    // level.
    state_.ExcelID = res_type;
    ShowBuilding();
}

uint32_t ResBuilding::production() const { return ZelCmn::GetCityResInfo(state_.ExcelID, state_.Level).PerHour(); }
uint32_t ResBuilding::capacity() const { return ZelCmn::GetCityResInfo(state_.ExcelID, state_.Level).Capacity; }

void ResBuilding::ShowBuilding() {
    ShowPicture(ZelCmn::GetBuildingIcon(state_.ExcelID));
    // Replaces the tap that InitialTile set, so a plot under its first build already opens the
    // info window.
    on_tap = [this] { OpenResBuildingInfoWin(); };
}

void ResBuilding::ShowPicture(std::string_view sprite) {
    lock_sign->Hide();
    tile_bg->SetSprite(sprite);
    tile_bg->Show();
}

void ResBuilding::OpenBuildWin() const {
    if (auto* window = BuildWin::OpenWindow()) window->InitialData({.sort = state_.ExcelID, .autoid = state_.AutoID});
}

void ResBuilding::OpenResBuildingInfoWin() const {
    if (auto* window = ResBuildingInfoWin::OpenWindow()) window->InitialData(state_);
}

}  // namespace ostrevan
