#include "city/windows/building_wins.h"

#include <fmt/format.h>

#include "city/building_manager.h"
#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "quests/newbie_quest_manager.h"
#include "tables/city_tables.h"
#include "tables/rule_tables.h"

namespace ostrevan {
namespace {

std::string ChoiceName(uint32_t sort) { return fmt::format("item{}", sort); }

}  // namespace

COMPONENT(CastleInfoWin);
COMPONENT(WareHouseInfoWin);
COMPONENT(ResBuildingInfoWin);
COMPONENT(ChangeResBuildingWin);

CastleInfoWin* CastleInfoWin::OpenWindow() {
    CastleInfoWin* window = Window::OpenWindow();
    NewbieQuestManager::instance().HidePromptArrow(BuildingSort::CASTLE);
    NewbieQuestManager::instance().GuideUprageCastle();
    return window;
}

void CastleInfoWin::DismissPanel() {
    Window::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

void CastleInfoWin::InstantUpgradeBuilding() {
    Window::InstantUpgradeBuilding();
    NewbieQuestManager::instance().HideUIPromptArrow();
    NewbieQuestManager::instance().GuildeCloseWindow();
}

// Over the fields, where the guide may have been pointing at another plot.
ResBuildingInfoWin* ResBuildingInfoWin::OpenWindow() {
    ResBuildingInfoWin* window = Window::OpenWindow();
    NewbieQuestManager::instance().HidePromptArrow(BuildingSort::FARM);
    NewbieQuestManager::instance().HideUIPromptArrow();
    return window;
}

void ResBuildingInfoWin::DismissPanel() {
    Window::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

MB_TEXT ResBuildingInfoWin::TitleText() const {
    switch (now_unit.ExcelID) {
        case BuildingSort::FARM: return MB_TEXT::FARM_TITLE;
        case BuildingSort::SAWMILL: return MB_TEXT::SAWMILL_TITLE;
        case BuildingSort::SMELTER: return MB_TEXT::SMELTER_TITLE;
        default: return MB_TEXT::MINTE_TITLE;
    }
}

void ResBuildingInfoWin::OnBuildingShown() {
    plot_buttons->Show(IsPlotSort(now_unit.ExcelID) && !now_unit.IsRunning());
}

void ResBuildingInfoWin::DestroyBuilding() {
    Confirm(this, Text(MB_TEXT::SURE_DESTROY_BUILDING), [this] { SureDestroyBuilding(); });
}

void ResBuildingInfoWin::SureDestroyBuilding() {
    BuildingManager::instance().CloseWhenDone(this);
    BuildingManager::instance().DestroyBuilding(now_unit.AutoID);
}

void ResBuildingInfoWin::ChangeResBuilding() {
    if (auto* window = ChangeResBuildingWin::OpenWindow())
        window->InitialData(now_unit.AutoID, now_unit.Level, now_unit.ExcelID);
}

void ChangeResBuildingWin::InitialData(uint32_t auto_id, uint32_t level, uint32_t type) {
    now_auto_id = auto_id;
    spend_gem = ZelCmn::GetChangeResPrice(level);
    spend_gem_label->SetNumber(spend_gem);
    res_obj->Clear();
    for (const uint32_t sort : kPlotSorts) {
        if (sort != type) AddChoice(sort);
    }
    ShowDetail(type == BuildingSort::FARM ? BuildingSort::SAWMILL : BuildingSort::FARM);
}

void ChangeResBuildingWin::AddChoice(uint32_t sort) {
    Widget& choice = res_item->Add<Widget>(*res_obj);
    Object& card = choice.object();
    card.SetName(ChoiceName(sort));
    card.FindInside("choice_icon")->Get<Sprite>()->SetSprite(ZelCmn::GetBuildingIcon(sort));
    card.FindInside("choice_name")->Get<Label>()->SetText(ZelCmn::GetBuildingDescFromMb(sort).Name);
    choice.on_tap = [this, sort] { ShowDetail(sort); };
}

void ChangeResBuildingWin::ShowDetail(uint32_t sort) {
    chosen_sort_ = sort;
    for (Object* card : res_obj->object().children())
        card->FindInside("SelectBg")->Show(card->name() == ChoiceName(sort));
}

void ChangeResBuildingWin::ChangeResType() {
    Confirm(this, Text(MB_TEXT::SURE_CHANGE_RES_TYPE, spend_gem),
            [this] { BuildingManager::instance().ChangeResBuildingType(now_auto_id, chosen_sort_); });
}

}  // namespace ostrevan
