/*
 * Connects the wall's placement panel to DefenseManager, which holds both the selection being
 * edited and the defence last confirmed, so the panel keeps no copy of either.
 */
#include "world/deploy/city_defense_panel.h"

#include "troops/soldier_manager.h"
#include "world/defense_manager.h"
#include "world/deploy/army_formation_win.h"

namespace ostrevan {

COMPONENT(CityDefensePanel);

void CityDefensePanel::InitialData() {
    PlacementPanel::InitialData();
    auto_accept_assist->SetCheckedQuietly(DefenseManager::instance().auto_accept_assist == 1);
}

Selection& CityDefensePanel::placement() { return DefenseManager::instance().select_soldier_map; }

// Reads the confirmed defence, not the selection being edited, so unsaved changes do not count as
// stationed.
std::vector<ArmyDeploy> CityDefensePanel::Stationed() const {
    return SoldierManager::ArmyUnitToDeploy(DefenseManager::instance().defense_soldier_map);
}

void CityDefensePanel::MaxForce() {
    // Replaces the whole selection, then redraws from it; nothing is sent until SaveDefense.
    placement() = SoldierManager::instance().MaxForceForDefense();
    InitialData();
}

void CityDefensePanel::SaveDefense() { DefenseManager::instance().SaveDefense(); }

void CityDefensePanel::SetAutoAcceptAssist(bool accept) {
    // The tick follows the server's answer, so a refusal leaves it as it was.
    auto_accept_assist->SetCheckedQuietly(!accept);
    DefenseManager::instance().SetAutoAcceptAssist(accept ? 1 : 0);
}

void CityDefensePanel::OpenFormation() {
    if (auto* formations = ArmyFormationWin::OpenWindow()) formations->InitialData(FormationType::DEFENSE);
}

}  // namespace ostrevan
