#include "world/deploy/city_defense_panel.h"

#include "foundation/player_lookups.h"
#include "foundation/popups.h"
#include "tables/table_row.h"
#include "troops/soldier_manager.h"
#include "world/defense_manager.h"
#include "world/deploy/army_formation_win.h"
#include "world/deploy/select_soldier_win.h"

namespace ostrevan {
namespace {

Selection& WallSelection() { return DefenseManager::instance().select_soldier_map; }

}  // namespace

COMPONENT(CityDefensePanel);

void CityDefensePanel::InitialData() {
    auto_accept_assist->SetCheckedQuietly(DefenseManager::instance().auto_accept_assist == 1);
    com_label->SetNumber(ZelCmn::GetTotalCom());
    position_obj->SetArmy(WallSelection());
}

void CityDefensePanel::PickPosition(int32_t position) {
    WallSelection().contains(position) ? UnSelectSoldier(position) : OpenSelectSoldierWin(position);
}

void CityDefensePanel::OpenSelectSoldierWin(int32_t position) {
    SelectSoldierWin* picker = SelectSoldierWin::OpenWindow();
    if (!picker) return;
    picker->InitialDefenseData(position, WallSelection());
    picker->FinishSelectCallBack = [panel = Handle(this)](int32_t picked, const ArmyUnit& soldier, uint32_t count) {
        if (panel) panel->FinishSelectSoldier(picked, soldier, count);
    };
}

void CityDefensePanel::FinishSelectSoldier(int32_t position, const ArmyUnit& select_soldier, uint32_t soldier_num) {
    WallSelection()[position] = {select_soldier.nExcelID1, select_soldier.nLevel2, soldier_num};
    InitialData();
}

void CityDefensePanel::UnSelectSoldier(int32_t position) {
    WallSelection().erase(position);
    InitialData();
}

void CityDefensePanel::MaxForce() {
    WallSelection() = SoldierManager::instance().MaxForceForDefense();
    InitialData();
}

void CityDefensePanel::SaveDefense() { DefenseManager::instance().SaveDefense(); }

void CityDefensePanel::SetAutoAcceptAssist(bool accept) {
    DefenseManager::instance().SetAutoAcceptAssist(accept);
    InitialData();  // the box follows the server's answer
}

void CityDefensePanel::OpenFormation() {
    if (auto* window = ArmyFormationWin::OpenWindow()) window->InitialData(FormationType::DEFENSE);
}

void CityDefensePanel::LoadFormation() {
    // Those on the wall count too, since the new defence takes their place.
    StackMap available = SoldierManager::instance().SoldierMap;
    for (const auto& [position, stack] : DefenseManager::instance().defense_soldier_map) AddToStacks(available, stack);

    bool cut = false;
    for (auto& [position, stack] : WallSelection()) {
        const uint32_t held = RowOrZero(available, StackKey(stack)).nNum3;
        cut |= held < stack.nNum3;
        stack.nNum3 = std::min(stack.nNum3, held);
        TakeFromStacks(available, stack);
    }
    if (cut) PromptUntilTapped(MB_TEXT::FORMATION_NOT_ENOUGH_TROOPS);
    InitialData();
}

}  // namespace ostrevan
