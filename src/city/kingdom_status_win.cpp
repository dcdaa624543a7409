/*
 * Fills one window from three tabs and an items panel that takes the place of the tab's list. What
 * is listed follows from whether props_obj is active and which toggle is checked, so both must be
 * set before InitialData is called. Tapping a resource or a status row stores its table row in
 * now_status_info and opens the items panel, which reads it again on each later refresh. Callers
 * choose the first view through static flags, which are cleared once the window has opened.
 */
#include "city/kingdom_status_win.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "city/building_manager.h"
#include "city/kingdom_status_manager.h"
#include "city/technology_manager.h"
#include "city/windows/building_status_item.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/player_lookups.h"
#include "foundation/texts.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "items/items_manager.h"
#include "items/usable_item.h"
#include "quests/newbie_quest_manager.h"
#include "tables/city_tables.h"
#include "tables/event_tables.h"
#include "tables/rule_tables.h"
#include "world/march_manager.h"

namespace ostrevan {
namespace {

using ZelCmn::GetNumStr;

constexpr uint32_t kResourceStatus = 1;
constexpr uint32_t kOtherStatus = 2;
constexpr uint32_t kHarvestEvent = 3;

KingdomStatusManager& Statuses() { return KingdomStatusManager::instance(); }

std::vector<StatusInfo> StatusesOfType(uint32_t type) {
    std::vector<StatusInfo> found;
    for (const auto& [id, info] : CommonMB::StatusInfo_Map) {
        if (info.StatusType == type) found.push_back(info);
    }
    return found;
}

// What is made in an hour: green during the harvest event, red under siege.
std::string ProductionText(uint32_t producer) {
    // The bonuses multiply and do not add up: a base of 1000 with 0.2 from technology and 0.5 from
    // a boost gives 1.2 * 1000 * 1.5 = 1800, not 1700.
    const float rate = (1 + TechnologyManager::instance().GetTechAddRate(producer)) *
                       static_cast<float>(BuildingManager::instance().CalResProduction(producer)) *
                       (1 + Statuses().GetStatusAddRate(producer));
    // An event that is not in the map yields an end time of zero, which is long past, so no
    // harvest is assumed.
    const bool harvest = SecondsUntil(RowOrZero(Statuses().EventStatusMap, kHarvestEvent)) > 0;
    const float bonus = ZelCmn::GetServerEventInfoOn(CommonData::select_server.ServerID, kHarvestEvent).FloatNum;
    const uint32_t amount = ToCount(harvest ? rate * (1 + bonus) : rate);
    if (MarchManager::instance().Besieged_Info.EnemyID != 0) {
        // The siege takes its share of the amount that already has the harvest bonus. With a rate
        // of 1800, a bonus of 0.5 and a debuff of 0.2, that is 2700 and then 2160. Returning here
        // also lets red win over green when both apply.
        return InRed(GetNumStr(ToCount((1 - CommonMB::SiegeDebuff) * static_cast<float>(amount))));
    }
    return harvest ? "[009000]" + GetNumStr(amount) + "[-]" : GetNumStr(amount);
}

class ResStatusItem : public Widget {
public:
    void InitialData(const StatusInfo& info) {
        const uint32_t own = ZelCmn::GetOwnResNumByBuilding(info.ResType);
        const uint32_t capacity = ZelCmn::GetResCapacity(info.ResType);
        res_icon->SetSprite(info.IconName);
        res_name->SetText(info.Title);
        res_production->SetText(Text(MB_TEXT::TOTAL_OUTPUT, ProductionText(info.ResType)));
        // The comparison also guards the division: with a capacity of 0 it is false and the bar is
        // simply full. Otherwise 300 of 400 gives 0.75, and anything above the capacity stays at
        // 1.
        res_cap_slider->SetValue(own < capacity ? static_cast<float>(own) / static_cast<float>(capacity) : 1);
        res_cap_label->SetText(GetNumStr(own) + "/" + GetNumStr(capacity));

        const auto boost_text = [percent = ToPercent(info.Effect)](int32_t left) {
            // An inactive boost has an end time of zero and so comes here with nothing left, which
            // leaves the label empty instead of showing a bonus that does not apply.
            if (left < 1) return std::string();
            return fmt::format("({}+{}%  {})", Text(MB_TEXT::BASIC_OUTPUT), percent,
                               ZelCmn::GetTwoNumTimeStrFromSec(left));
        };
        res_add_label->Start({.end = Statuses().GetStatus(info.StatusID).nLeftTime3, .text = boost_text});
    }

private:
    WIDGET(Sprite, res_icon);
    WIDGET(Label, res_name);
    WIDGET(Label, res_production);
    WIDGET(CountdownLabel, res_add_label);
    WIDGET(ProgressBar, res_cap_slider);
    WIDGET(Label, res_cap_label);
};

class OtherStatusItem : public Widget {
public:
    void InitialData(const StatusInfo& info) {
        status_icon->SetSprite(info.IconName);
        status_name->SetText(info.Title);
        status_desc->SetText(info.StatusDesc);
        const auto time_text = [this](int32_t left) {
            // Switched inside the text function, so that time_obj is hidden by the countdown
            // itself when the time is up, without the list being filled again.
            time_obj->Show(left > 0);
            return ZelCmn::GetTimeStrFromSec(left);
        };
        time_label->Start({.end = Statuses().GetStatus(info.StatusID).nLeftTime3, .text = time_text});
    }

private:
    WIDGET(Sprite, status_icon);
    WIDGET(Label, status_name);
    WIDGET(Label, status_desc);
    WIDGET(Object, time_obj);
    WIDGET(CountdownLabel, time_label);
};

// Those being upgraded come first, then those that can be; within each by sort, then the quickest first.
auto SortBuildingList(const BuildingStateInfo& building) {
    const bool upgrading = building.BuildState == BuildingState::UPGRADING;
    // A building under upgrade counts as possible without asking CheckCanBuild, so the second key
    // cannot separate it from others under upgrade.
    const bool possible = upgrading || BuildingManager::instance().CheckCanBuild(building.ExcelID, building.Level);
    const BuildingInfo& next = ZelCmn::GetBuildingInfoFromMb(building.ExcelID, building.Level + 1);
    // False sorts before true, hence the negations: a building under upgrade starts with (false,
    // false), one that can be upgraded with (true, false), and the rest with (true, true).
    return std::tuple(!upgrading, !possible, building.ExcelID, next.BuildTime);
}

}  // namespace

COMPONENT(ResStatusItem);
COMPONENT(OtherStatusItem);
COMPONENT(KingdomStatusWin);

KingdomStatusWin* KingdomStatusWin::OpenWindow() {
    KingdomStatusWin* window = Window::OpenWindow();
    // Leaving here keeps the show flags set, as they are read and cleared only further down.
    if (!window) return nullptr;
    // Hidden first, as a panel still open from an earlier visit would make InitialData list its
    // items instead of the tab.
    window->props_obj->Hide();
    // The exchange reads a flag and clears it in one step, so a request holds for one opening.
    // Both boost flags are cleared even though the attack boost wins when both are set.
    const bool attack = std::exchange(show_atk_status_panel, false);
    const bool defence = std::exchange(show_def_status_panel, false);
    if (std::exchange(show_build_panel, false)) window->build_tab->SetChecked(true);
    if (attack || defence) {
        window->status_tab->SetChecked(true);
        window->OpenPropPanel(
            ZelCmn::GetStatusInfo(attack ? STATUS_DETAIL_TYPE::ATK_BOOST : STATUS_DETAIL_TYPE::DEF_BOOST));
    }
    window->InitialData();
    NewbieQuestManager::instance().GuideSelectOre();
    return window;
}

void KingdomStatusWin::DismissPanel() {
    Window::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

void KingdomStatusWin::OnCreated() {
    // The stores change as they fill, and the rows keep up with the head of the window.
    PlayerInfoManager::RefreshPlayerDataCallBack.Subscribe(this, [this] {
        // The items come first because the panel covers whichever tab is checked. With the panel
        // closed, the building and status lists are not filled again from here.
        if (props_obj->active()) return ListItems();
        if (res_tab->checked()) ListResources();
    });
}

void KingdomStatusWin::ChangePanel() {
    NewbieQuestManager::instance().HideUIPromptArrow();
    // Must come before InitialData, which would otherwise list the items again. The scroll to the
    // start belongs to this change of view; a refresh of the player's data does not ask for it.
    props_obj->Hide();
    InitialData();
    list->ScrollToStart();
}

void KingdomStatusWin::InitialData() {
    list_obj->Show(!props_obj->active());
    if (props_obj->active()) return ListItems();
    protect_label->Show(res_tab->checked());
    if (res_tab->checked()) ListResources();
    if (build_tab->checked()) ListBuildings();
    if (status_tab->checked()) ListStatuses();
}

void KingdomStatusWin::ListResources() {
    protect_label->SetText(Text(MB_TEXT::WAREHOUSE_PROTECT_DESC, GetNumStr(ZelCmn::GetResProtected())));
    FillRows<ResStatusItem>(*list, *res_item, StatusesOfType(kResourceStatus), [this](auto& row, const auto& info) {
        row.InitialData(info);
        // The row keeps its own copy of info, since the vector it comes from is a temporary that
        // is gone by the time of a tap.
        row.on_tap = [this, info] { OpenPropPanel(info); };
    });
}

void KingdomStatusWin::ListBuildings() {
    std::vector<BuildingStateInfo> buildings = BuildingManager::instance().GetAllBuildingState();
    // A stable sort keeps buildings of the same sort and build time in the order the manager gave
    // them, so equal rows do not change places between fillings.
    std::ranges::stable_sort(buildings, {}, SortBuildingList);
    FillRows<BuildingStatusItem>(*list, *build_item, buildings);
}

void KingdomStatusWin::ListStatuses() {
    std::vector<StatusInfo> statuses = StatusesOfType(kOtherStatus);
    // With std::greater, true comes before false, so the active statuses lead; within each group
    // the higher StatusID comes first.
    std::ranges::sort(statuses, std::greater(), [](const StatusInfo& info) {
        return std::pair(Statuses().IsActive(info.StatusID), info.StatusID);
    });
    FillRows<OtherStatusItem>(*list, *status_item, statuses, [this](auto& row, const auto& info) {
        row.InitialData(info);
        row.on_tap = [this, info] { OpenPropPanel(info); };
    });
}

void KingdomStatusWin::OpenPropPanel(const StatusInfo& info) {
    // Copied into the window because ListItems and ChosenResource read it long after this call. It
    // has to be set, and props_obj shown, before InitialData, which then goes to the items.
    now_status_info = info;
    props_icon->SetSprite(info.IconName);
    props_title->SetText(info.Title);
    props_obj->Show();
    props_tween->Restart();
    props_grid->ScrollToStart();
    InitialData();
    NewbieQuestManager::instance().GuideUseOreItem();
}

void KingdomStatusWin::ListItems() {
    const auto is_held = [](uint32_t id) { return ItemsManager::instance().GetItem(id).nNum2 > 0; };
    std::vector<uint32_t> items = now_status_info.ItemList;
    // An item stays if the player holds it or if the shop has a price for it; one with neither
    // could not be used from here.
    std::erase_if(items, [&](uint32_t id) { return !is_held(id) && ZelCmn::GetShopInfo(id).Price == 0; });
    // Held items lead, then the higher RankID. Held ones of rank 2 and 3 and a priced one of rank
    // 5 that is not held come out as 3, 2, 5.
    std::ranges::stable_sort(items, std::greater(),
                             [&](uint32_t id) { return std::pair(is_held(id), ZelCmn::GetItemInfo(id).RankID); });
    FillRows<UsableItem>(*props_grid, *props_item, items, [](UsableItem& row, uint32_t id) {
        row.InitialData(id, [id](bool buy) { ItemsManager::instance().UseItem(ZelCmn::GetItemInfo(id), buy); });
    });

    // Emptied first, so that the panel of a boost does not keep the figures of a resource shown
    // before it.
    cap_label->SetText("");
    if (now_status_info.StatusType != kResourceStatus) return;
    const uint32_t own = ZelCmn::GetOwnResNumByBuilding(now_status_info.ResType);
    const uint32_t capacity = ZelCmn::GetResCapacity(now_status_info.ResType);
    const std::string figures = GetNumStr(own) + "/" + GetNumStr(capacity);
    // Red starts at the capacity itself: 399 of 400 is plain, 400 of 400 is red.
    cap_label->SetText(Text(MB_TEXT::CAPCITY_TITLE) + " " + (own < capacity ? figures : InRed(figures)));
}

}  // namespace ostrevan
