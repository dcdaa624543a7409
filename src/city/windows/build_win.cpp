/*
 * Lists the sorts that can go on one place and swaps that list for the terms of the sort that is
 * tapped. A tap on a row climbs to the window, which stores the sort and fills the info panel; the
 * panel's build buttons come back through the callbacks set in OnCreated and become requests to
 * BuildingManager. InitialData has to run before a pick, since it sets the AutoID that those
 * requests carry.
 */
#include "city/windows/build_win.h"

#include <span>

#include "city/building_manager.h"
#include "city/windows/building_info_panel.h"
#include "foundation/icon_names.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "quests/newbie_quest_manager.h"
#include "tables/city_tables.h"

namespace ostrevan {

COMPONENT(BuildingItem);
COMPONENT(BuildWin);

void BuildingItem::InitialData(uint32_t sort) {
    sort_ = sort;
    const BuildingDesc& info = ZelCmn::GetBuildingDescFromMb(sort);
    building_icon->SetSprite(ZelCmn::GetBuildingIcon(sort));
    building_name->SetText(info.Name);
    building_desc_label->SetText(info.Desc);
}

void BuildingItem::OpenBuildingInfoWin() { object().GetAbove<BuildWin>()->OpenBuildingInfoPanel(sort_); }

BuildWin* BuildWin::OpenWindow() {
    BuildWin* window = Window::OpenWindow();
    NewbieQuestManager& guide = NewbieQuestManager::instance();
    guide.HidePromptArrow(BuildingSort::MINT);
    guide.GuideBuildMintPanel();
    guide.GuideBuildFarmPanel();
    return window;
}

void BuildWin::OnCreated() {
    building_info_panel->UpgradeCallBack = [this] { ReqBuild(); };
    building_info_panel->InstantUpgradeCallBack = [this] { ReqInstantBuild(); };
}

void BuildWin::InitialData(const BuildUnit& build_unit) {
    AutoID = build_unit.autoid;
    Sort = build_unit.sort;
    using Sorts = std::span<const uint32_t>;
    // For a mint the span looks at the member Sort itself, so Sort must be assigned first; any
    // other sort lists the whole of kPlotSorts.
    FillRows<BuildingItem>(*building_grid, *building_item,
                           Sort == BuildingSort::MINT ? Sorts(&Sort, 1) : Sorts(kPlotSorts));
    ShowList();
}

// Sort keeps the last pick here; ChosenSort still gives 0, because it goes by whether the panel is
// active.
void BuildWin::ShowList() {
    window_title->SetText(Text(MB_TEXT::BUILD_TITLE));
    building_info_panel->Hide();
    building_panel->Show();
}

void BuildWin::OpenBuildingInfoPanel(uint32_t sort) {
    Sort = sort;
    window_title->SetText(ZelCmn::GetBuildingDescFromMb(sort).Name);
    building_panel->Hide();
    building_info_panel->Show();
    building_info_panel->InitialBuildingData({.ExcelID = sort, .AutoID = AutoID});
    detail_tween->Restart();
    NewbieQuestManager::instance().GuideBuildMintBtn();
    NewbieQuestManager::instance().GuideBuildFarmBtn();
}

void BuildWin::CloseBuildingInfoPanel() {
    ShowList();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

// Reached from the panel's button, so Sort is by then the picked sort and no longer the one
// InitialData was given.
void BuildWin::ReqBuild() {
    BuildingManager::instance().CloseWhenDone(this);
    BuildingManager::instance().ReqBuild(Sort, AutoID);
}

void BuildWin::ReqInstantBuild() {
    BuildingManager::instance().CloseWhenDone(this);
    BuildingManager::instance().ReqInstantBuild(Sort, AutoID);
}

void BuildWin::DismissPanel() {
    Window::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

}  // namespace ostrevan
