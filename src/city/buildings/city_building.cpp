/*
 * Runs the fixed buildings of the city: a tap opens the window that belongs to the building's
 * sort, and a bubble shows what is being made inside. The sort comes from the layout in Configure,
 * and OnStart and the window choice depend on it. Whenever a level arrives it is also copied to a
 * static field of BuildingManager, where other code can read it without finding the building.
 */
#include "city/buildings/city_building.h"

#include "city/building_manager.h"
#include "city/research/university_win.h"
#include "city/windows/building_wins.h"
#include "engine/layout/element.h"
#include "engine/ui/widgets.h"
#include "foundation/icon_names.h"
#include "items/market/market_win.h"
#include "items/workshop/workshop_win.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "tables/skill_tables.h"
#include "troops/barrack_win.h"
#include "world/defense_manager.h"

namespace ostrevan {
namespace {

using namespace BuildingSort;

// OpenWindow can return null, and then there is nothing to fill.
template <class Win>
void Open(const BuildingStateInfo& building) {
    if (Win* window = Win::OpenWindow()) window->InitialData(building);
}

// Null means that the sort has no static level, and RefreshBuildingLevel then writes nothing. A
// new fixed sort needs a case here and another in OpenBuildingInfoWin.
uint32_t* LevelOf(uint32_t sort) {
    switch (sort) {
        case CASTLE: return &BuildingManager::CastleLevel;
        case UNIVERSITY: return &BuildingManager::UniversityLevel;
        case WAREHOUSE: return &BuildingManager::WareHouseLevel;
        case BARRACK: return &BuildingManager::BarrackLevel;
        case WORKSHOP: return &BuildingManager::WorkShopLevel;
        case MARKET: return &BuildingManager::MarketLevel;
        case CITYWALL: return &BuildingManager::CityWallLevel;
        default: return nullptr;
    }
}

}  // namespace

COMPONENT(CityBuilding);

void CityBuilding::Configure(const Element& element) {
    Building::Configure(element);
    state_.ExcelID = static_cast<uint32_t>(element.Number("sort"));
    on_tap = [this] { OpenBuildingInfoWin(); };
}

void CityBuilding::OnStart() {
    name_label->SetText(ZelCmn::GetBuildingDescFromMb(state_.ExcelID).Name);
    RefreshBuildingLevel();
}

// BuildFinish calls this virtual method as well, so a finished upgrade reaches the static level at
// once. FinishBuild counts on that when it reads CastleLevel.
void CityBuilding::InitialBuilding(const BuildingUnit& unit) {
    Building::InitialBuilding(unit);
    RefreshBuildingLevel();
}

void CityBuilding::RefreshBuildingLevel() const {
    if (uint32_t* level = LevelOf(state_.ExcelID)) *level = state_.Level;
}

void CityBuilding::OpenBuildingInfoWin() {
    switch (state_.ExcelID) {
        case CASTLE: return Open<CastleInfoWin>(state_);
        case UNIVERSITY: return Open<UniversityWin>(state_);
        case WAREHOUSE: return Open<WareHouseInfoWin>(state_);
        case BARRACK: return Open<BarrackWin>(state_);
        case WORKSHOP: return Open<WorkshopWin>(state_);
        case MARKET: return Open<MarketWin>(state_);
        // The wall has no direct Open call; DefenseManager is given the state and opens the
        // window.
        case CITYWALL: return DefenseManager::instance().OpenDefenseWin(state_);
    }
}

void CityBuilding::ShowTrainSoldierIcon(uint32_t excel_id, uint32_t level, bool show) {
    ShowProduce(ZelCmn::GetIconFromSoldierID(excel_id, level), show);
}

void CityBuilding::ShowRearchingIcon(uint32_t tech_id, bool show) {
    ShowProduce(ZelCmn::GetTechDescFromMb(tech_id).IconName, show);
}

void CityBuilding::ShowMakeItemIcon(uint32_t excel_id, bool show) {
    ShowProduce(ZelCmn::GetItemInfo(excel_id).IconName, show);
}

void CityBuilding::ShowMakeEquipIcon(uint32_t excel_id) { ShowProduce(ZelCmn::GetEquipDesc(excel_id).IconName, true); }

void CityBuilding::ShowMakeGemIcon() { ShowProduce(ZelCmn::GetDiamondIconName(), true); }

// Hiding leaves the old sprite in place, so with show false the ids given by the callers change
// nothing on the screen.
void CityBuilding::ShowProduce(std::string_view sprite, bool show) {
    if (show) Icon->SetSprite(sprite);
    produce_obj->Show(show);
}

}  // namespace ostrevan
