/*
 * Fills the altar's window, which describes the building or lists the special troops, depending on
 * summon_tab. A listed troop's callback swaps the list for the summoning panel, and ListTroops
 * swaps them back.
 */
#include "troops/storm_altar_win.h"

#include "foundation/selected_server.h"
#include "foundation/widgets/row_list.h"
#include "quests/newbie_quest_manager.h"
#include "records/building_records.h"
#include "tables/city_tables.h"

namespace ostrevan {

COMPONENT(StormAltarWin);

StormAltarWin* StormAltarWin::OpenWindow() {
    StormAltarWin* window = Window::OpenWindow();
    if (window) window->InitialData();
    return window;
}

void StormAltarWin::InitialData() {
    if (summon_tab->checked()) return ListTroops();
    building_desc->SetText(ZelCmn::GetBuildingDescFromMb(BuildingSort::ALTAROFSTORM).Desc);
}

void StormAltarWin::DismissPanel() {
    WindowBase::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

void StormAltarWin::ListTroops() {
    soldier_panel->Show();
    summon_soldier_panel->Hide();
    // Rows from an earlier listing would otherwise stay beside the new ones.
    soldier_grid->Clear();
    for (const SpecialTroopInfo& special : CommonMB::SpecialTroopInfo_List) {
        if (ZelCmn::GetSpecialTroopServerControl(special.ID, special.Level).Value == 0) continue;
        const SoldierMBInfo& troop = ZelCmn::GetSoldierInfoFromMb(special.ID, special.Level);
        // The callback can run after the loop has moved on, so it holds its own copies of special
        // and troop.
        AddRow(*soldier_grid, *soldier_item).Get<SpecialTroopItem>()->InitialData(troop, [this, special, troop] {
            soldier_panel->Hide();
            summon_soldier_panel->RevealPanel(special, troop);
        });
    }
}

}  // namespace ostrevan
