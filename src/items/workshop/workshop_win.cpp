/*
 * Draws the workshop's recipes, equipment grades and jobs as rows, built afresh from the tables
 * and from WorkshopManager's records at each refresh. RefreshData is the centre: opening the
 * window, toggling a make panel and the manager's messages all lead to it, and it fills the list
 * of the checked tab. A tap on a recipe row opens a make panel; a tap on a job row asks about
 * cancelling or opens the speed-up window. Rows never change a job themselves, but wait for the
 * manager's records to change.
 */
#include "items/workshop/workshop_win.h"

#include <utility>

#include "city/building_manager.h"
#include "city/speed_up/accelerate_win.h"
#include "foundation/common_data.h"
#include "foundation/icon_names.h"
#include "foundation/player_info_manager.h"
#include "foundation/player_lookups.h"
#include "foundation/popups.h"
#include "foundation/selected_server.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/marks.h"
#include "foundation/widgets/row_list.h"
#include "items/items_manager.h"
#include "items/workshop/workshop_manager.h"

namespace ostrevan {
namespace {

// A recipe, or a grade of equipment.
class PropsItem : public Component {
public:
    void InitialItemData(const WorkShopItem& recipe) {
        const ItemInfo& item = ZelCmn::GetItemInfo(recipe.ExcelID);
        Describe(item.IconName, item.Name, item.ItemDesc);
        props_num->SetText(Text(MB_TEXT::HAVE_NUMBER, ItemsManager::instance().GetItem(recipe.ExcelID).nNum2));
    }

    void InitialCrystalData() {
        Describe(ZelCmn::GetDiamondIconName(), Text(MB_TEXT::DIAMOND), Text(MB_TEXT::GEM_COMBINE_DESC));
        // Diamonds are counted in the player's own data, not in the stock of items.
        props_num->SetText(Text(MB_TEXT::HAVE_NUMBER, CommonData::player_online_info.Diamond));
    }

    // The first recipe stands for its whole group, giving the icon and the workshop level needed.
    // If it needs level 5, the row is locked at level 4 and open at 5.
    void InitialEquipData(uint32_t star, const EquipMakeInfo& first) {
        const bool locked = BuildingManager::WorkShopLevel < first.WorkShopLevel;
        // A locked row shows the level it needs in place of its name. Stars are counted in halves,
        // so 7 reads as 3.5; without the cast the division would give 3. The empty description is
        // what makes Describe show the stars.
        Describe(first.IconName,
                 locked ? Text(MB_TEXT::WORK_SHOP_LEVEL_LIMIT, first.WorkShopLevel)
                        : Text(MB_TEXT::CAN_MANUFACTURE_EQUIP, static_cast<float>(star) / 2),
                 "");
        lock_icon->Show(locked);
        ZelCmn::ShowEquipStar(*star_obj, static_cast<int32_t>(star));
    }

    // Public because the window, not the row, knows which panel a tap should open.
    WIDGET(Button, make_btn);

private:
    void Describe(std::string_view icon, std::string_view name, std::string_view description) {
        props_icon->SetSprite(icon);
        props_name->SetText(name);
        props_desc->SetText(description);
        // Description and stars exclude each other: a row without a description is taken to be a
        // grade of equipment.
        props_desc->Show(!description.empty());
        star_obj->Show(description.empty());
    }

    WIDGET(Sprite, props_icon);
    WIDGET(Label, props_name);
    WIDGET(Label, props_desc);
    WIDGET(Label, props_num);
    WIDGET(Object, lock_icon);
    WIDGET(Widget, star_obj);
};

// A running or waiting job of any kind.
class MakingItem : public Component {
public:
    void InitialMakeData(const TEMakeItemUnit& job) {
        DescribeItem(job.nExcelID2, job.nNum3);
        CountDownTo(job.nLeftTime4, job.nTotalTime5);
        // The job is captured by value, since the map entry may be erased or rebuilt while the row
        // or its question is still there.
        OfferCancel(
            MB_TEXT::SURE_CANCEL_WORK, [job] { WorkshopManager::instance().CancelMakeProps(job.nEventID1); },
            [id = job.nEventID1] { return WorkshopManager::MakingPropsMap.contains(id); });
    }

    void InitialWaitMakeData(const MakeItemWaitQueueUnit& job) {
        DescribeItem(job.nExcelID2, job.nNum3);
        // A waiting job has no end time, so the label gets a fixed text instead of a countdown.
        make_time_label->Stop(Text(MB_TEXT::WAITING));
        OfferCancel(
            MB_TEXT::SURE_CANCEL_WAIT_WORK, [job] { WorkshopManager::instance().CancelWaitMakeProps(job.nQueueID1); },
            [id = job.nQueueID1] { return WorkshopManager::MakingWaitPropsMap.contains(id); });
    }

    void InitialEquipData(const TEMakeEquipUnit& job) {
        const EquipDescInfo& piece = ZelCmn::GetEquipDesc(job.nExcelID2);
        Describe(piece.IconName, piece.Name, job.nNum3);
        CountDownTo(job.nLeftTime4, job.nTotalTime5);
        OfferSpeedUp(job.nLeftTime4, job.nTotalTime5, job.nEventID1, TIME_EVENT::te_type_make_equipment);
        OfferCancel(
            MB_TEXT::SURE_CANCEL_WORK, [job] { WorkshopManager::instance().CancelMakeEquip(job.nEventID1); },
            [id = job.nEventID1] { return WorkshopManager::MakingEquipsEvent.nEventID1 == id; });
    }

    void InitialGemData(const TEMakeDiamondUnit& job) {
        Describe(ZelCmn::GetDiamondIconName(), Text(MB_TEXT::DIAMOND), job.nNum2);
        CountDownTo(job.nLeftTime3, job.nTotalTime4);
        OfferSpeedUp(job.nLeftTime3, job.nTotalTime4, job.nEventID1, TIME_EVENT::te_type_make_diamond);
        OfferCancel(
            MB_TEXT::SURE_CANCEL_MAKE_GEM, [job] { WorkshopManager::instance().CancelMakeGem(job.nEventID1); },
            [id = job.nEventID1] { return WorkshopManager::MakingGemEvent.nEventID1 == id; });
    }

private:
    void Describe(std::string_view icon, std::string_view name, uint32_t count) {
        props_icon->SetSprite(icon);
        props_name->SetText(name);
        make_num_label->SetText(fmt::format("x{}", count));
    }

    void DescribeItem(uint32_t excel_id, uint32_t count) {
        const ItemInfo& item = ZelCmn::GetItemInfo(excel_id);
        Describe(item.IconName, item.Name, count);
    }

    // `end` is a moment and `total` a length in seconds; the bar needs both to show how far the
    // job has come.
    void CountDownTo(int64_t end, int64_t total) {
        make_time_label->Start({.end = end, .text = JobTimeText, .bar = make_time_slider.get(), .total = total});
    }

    void OfferSpeedUp(int64_t end, int64_t total, uint64_t event_id, TIME_EVENT kind) {
        speedup_btn->Show();
        // The end time is copied as the row is drawn. A speed-up has the list rebuilt, so that the
        // next tap passes on the shortened time.
        speedup_btn->on_tap = [=] {
            if (auto* window = AccelerateWin::OpenWindow()) window->InitialData(end, total, event_id, kind);
        };
    }

    // `stands` tells whether this job is still listed, so that the question goes as it ends or begins.
    void OfferCancel(MB_TEXT question, const std::function<void()>& cancel, const std::function<bool()>& stands) {
        // The capture copies both functions. They come in as references to temporaries that are
        // gone when the caller's statement ends, long before a tap.
        cancel_btn->on_tap = [=, this] { Confirm(this, Text(question), cancel, stands); };
    }

    WIDGET(Sprite, props_icon);
    WIDGET(Label, props_name);
    WIDGET(Label, make_num_label);
    WIDGET(CountdownLabel, make_time_label);
    WIDGET(ProgressBar, make_time_slider);
    WIDGET(Button, speedup_btn);
    WIDGET(Button, cancel_btn);
};

}  // namespace

COMPONENT(PropsItem);
COMPONENT(MakingItem);
COMPONENT(WorkshopWin);

void WorkshopWin::OnCreated() {
    // A panel and its grid share the space, so the grids must be shown or hidden again whenever a
    // panel opens or closes.
    make_props_panel->on_toggled = make_equip_panel->on_toggled = [this] { RefreshData(); };
    PlayerInfoManager::RefreshPlayerDataCallBack.Subscribe(this, [this] { RefreshProduceTopRes(); });
}

void WorkshopWin::OnBuildingShown() {
    // Reads the flag and clears it in one step, so that it holds for one opening only.
    if (std::exchange(ShowEquipPanel, false)) equip_tab->SetChecked(true);
    RefreshData();
}

// Called by name from WorkshopManager once an order is accepted.
void WorkshopWin::ShowMakingPanel() {
    making_tab->SetChecked(true);
    RefreshData();
}

void WorkshopWin::RefreshData() {
    // Panels of unchecked tabs are closed first, because the grids' visibility below follows from
    // whether the panels are active.
    if (!props_tab->checked()) make_props_panel->Hide();
    if (!equip_tab->checked()) make_equip_panel->Hide();
    props_grid->Show(!make_props_panel->object().active());
    equip_grid->Show(!make_equip_panel->object().active());
    top_res_obj->Show(!detail_tab->checked());
    RefreshProduceTopRes();

    if (props_tab->checked()) ListItemRecipes();
    if (equip_tab->checked()) ListEquipmentGroups();
    if (making_tab->checked()) ListJobs();
}

// Kept apart from RefreshData so that a change in the player's data renews the totals without
// rebuilding the rows.
void WorkshopWin::RefreshProduceTopRes() {
    produce_medal_label->SetNumber(ZelCmn::GetMedalNum());
    produce_crystal_label->SetNumber(ItemsManager::instance().GetItem(ItemExcelID::CRYSTAL).nNum2);
}

void WorkshopWin::ListItemRecipes() {
    props_grid->Clear();
    // An id of zero means that the table holds no diamond recipe; the same goes for the item rows
    // skipped below.
    if (CommonMB::WorkShopCrystalItem_Info.CrystalID != 0) {
        PropsItem& row = *AddRow(*props_grid, *props_item).Get<PropsItem>();
        row.InitialCrystalData();
        row.make_btn->on_tap = [this] { make_props_panel->RevealPanel(CommonMB::WorkShopCrystalItem_Info); };
    }
    for (const WorkShopItem& recipe : CommonMB::WorkShopItem_List) {
        if (recipe.ExcelID == 0) continue;
        PropsItem& row = *AddRow(*props_grid, *props_item).Get<PropsItem>();
        row.InitialItemData(recipe);
        row.make_btn->on_tap = [this, recipe] { make_props_panel->RevealPanel(recipe); };
    }
}

void WorkshopWin::ListEquipmentGroups() {
    constexpr uint32_t kUsualTopGrade = 8;
    const auto limit = static_cast<uint32_t>(ZelCmn::GetServerControl(GAME_FEATURE::EQUIP_GRADE).Value);
    equip_grid->Clear();
    for (const auto& [star, group] : WorkshopManager::instance().EquipSortMap) {
        // A limit of zero from the server means that none is set, and 8 half stars, four whole
        // ones, then applies. A limit of 6 lists the groups from 1 to 6.
        if (star == 0 || star > (limit != 0 ? limit : kUsualTopGrade)) continue;
        PropsItem& row = *AddRow(*equip_grid, *props_item).Get<PropsItem>();
        row.InitialEquipData(star, group.front());
        // The tap keeps its own copy of the group and so does not depend on the manager's map.
        row.make_btn->on_tap = [this, group = group] { make_equip_panel->RevealPanel(group); };
    }
}

void WorkshopWin::ListJobs() {
    using Jobs = WorkshopManager;
    const auto new_row = [this] { return AddRow(*making_grid, *making_item).Get<MakingItem>(); };
    making_grid->Clear();
    // The single slots come first, then running items by event id, then waiting ones by queue id.
    if (Jobs::MakingEquipsEvent.nEventID1 != 0) new_row()->InitialEquipData(Jobs::MakingEquipsEvent);
    if (Jobs::MakingGemEvent.nEventID1 != 0) new_row()->InitialGemData(Jobs::MakingGemEvent);
    for (const auto& [id, job] : Jobs::MakingPropsMap) new_row()->InitialMakeData(job);
    for (const auto& [id, job] : Jobs::MakingWaitPropsMap) new_row()->InitialWaitMakeData(job);
    making_grid->ScrollToStart();
    // Must come after the rows are added, as it looks at whether the grid has any.
    idle_note->Show(making_grid->object().children().empty());
}

}  // namespace ostrevan
