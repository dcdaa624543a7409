/*
 * Turns taps on the grid into changes of the placement that the derived class supplies through
 * placement(). An empty position opens the troop picker, whose callback writes the chosen stack; a
 * filled one is cleared. Each change ends in the virtual InitialData, so a derived panel redraws
 * its own parts too.
 */
#include "world/deploy/placement_panel.h"

#include "foundation/player_lookups.h"
#include "foundation/popups.h"
#include "world/deploy/placement.h"
#include "world/deploy/select_soldier_win.h"

namespace ostrevan {

void PlacementPanel::InitialData() {
    position_obj->SetArmy(placement());
    com_label->SetNumber(ZelCmn::GetTotalCom());
}

void PlacementPanel::LoadFormation() {
    if (FitToTroops(placement(), AvailableTroops(Stationed()))) PromptUntilTapped(MB_TEXT::FORMATION_NOT_ENOUGH_TROOPS);
    InitialData();
}

void PlacementPanel::TapPosition(uint32_t position) {
    const auto key = static_cast<int32_t>(position);
    if (placement().contains(key)) return UnSelectSoldier(position);
    OpenSelectSoldierWin(key);
}

void PlacementPanel::OpenSelectSoldierWin(int32_t position) {
    auto* picker = SelectSoldierWin::OpenWindow();
    if (!picker) return;
    picker->InitialData(position, placement(), Stationed());
    // The picker's callback is static and may outlive this panel, so it holds a Handle and does
    // nothing once the panel is gone.
    SelectSoldierWin::FinishSelectCallBack = [panel = Handle(this)](int32_t at, const ArmyUnit& stack, uint32_t num) {
        if (panel) panel->FinishSelectSoldier(at, stack, num);
    };
}

void PlacementPanel::FinishSelectSoldier(int32_t position, const ArmyUnit& select_soldier, uint32_t soldier_num) {
    placement()[position] = {select_soldier.nExcelID1, select_soldier.nLevel2, soldier_num};
    InitialData();
}

void PlacementPanel::UnSelectSoldier(uint32_t position) {
    placement().erase(static_cast<int32_t>(position));
    InitialData();
}

}  // namespace ostrevan
