/*
 * Fills the barrack window from the soldier tables or the army's queue, depending on which tab is
 * checked. RefreshData is the hub: it lists the troops, or hides both training panels and lists
 * the queue. Choosing a troop replaces the list with one of two panels, and while that panel is
 * shown a refresh only updates its count. TrainingItem draws one batch, running or waiting, and
 * its buttons reach SoldierManager through the ID of the batch that it copied.
 */
#include "troops/barrack_win.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "city/building_manager.h"
#include "city/speed_up/accelerate_win.h"
#include "foundation/popups.h"
#include "foundation/selected_server.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "quests/newbie_quest_manager.h"
#include "troops/soldier_manager.h"

namespace ostrevan {

// One batch in the queue.
class TrainingItem : public Component {
public:
    void InitialTrainData(const ArmyTrainingUnit& batch) {
        now_train_unit = batch;
        ShowBatch({batch.nExcelID5, batch.nLevel6, batch.nNum7});
        // A batch whose time has run out shows zeros, even if the remaining seconds fall below
        // zero.
        train_time_label->Start({
            .end = batch.nLeftTime3,
            .text = [](int32_t left) { return left > 0 ? ZelCmn::GetFullTimeStrFromSec(left) : "00:00:00"; },
            .bar = train_time_slider.get(),
            .total = batch.nTotalTime4,
        });
        cancel_btn->on_tap = [this] { CancelTrain(); };
    }

    void InitialWaitTrainData(const ArmyWaitUnit& batch) {
        now_wait_unit = batch;
        ShowBatch({batch.nExcelID3, batch.nLevel4, batch.nNum5});
        train_time_label->Stop(Text(MB_TEXT::WAITING));
        // SpeedUp reads now_train_unit, which this method leaves unfilled, so the button must be
        // off.
        speed_up_btn->SetEnabled(false);
        cancel_btn->on_tap = [this] { CancelWaitTrain(); };
    }

private:
    OPERATIONS(SpeedUp);

    void ShowBatch(const ArmyUnit& troops) {
        const SoldierMBInfo& troop = ZelCmn::GetSoldierInfoFromMb(troops.nExcelID1, troops.nLevel2);
        ShowTroop(troop, *soldier_icon, *soldier_name);
        have_num_label->SetText(OwnedText(troop));
        train_num_label->SetText(Text(MB_TEXT::TRAIN_NUMBER, troops.nNum3));
    }

    // The question goes as this batch ends, or as this waiting one begins.
    void CancelTrain() {
        // Both lambdas hold the ID alone, so neither reads this row after a refresh has replaced
        // it.
        const uint64_t id = now_train_unit.nEventID1;
        Confirm(
            this, Text(MB_TEXT::SURE_CANCEL_WORK), [id] { SoldierManager::instance().CancelTrainSoldier(id); },
            [id] {
                return std::ranges::any_of(SoldierManager::instance().TrainList,
                                           [id](const ArmyTrainingUnit& batch) { return batch.nEventID1 == id; });
            });
    }

    void CancelWaitTrain() {
        const auto id = now_wait_unit.nID1;
        Confirm(
            this, Text(MB_TEXT::SURE_CANCEL_WAIT_WORK), [id] { SoldierManager::instance().CancelWaitTrainSoldier(id); },
            [id] {
                // Looks in the live waiting list by ID, so a batch that has moved on to training
                // no longer matches.
                return std::ranges::any_of(SoldierManager::instance().WaitTrainList,
                                           [id](const ArmyWaitUnit& batch) { return batch.nID1 == id; });
            });
    }

    void SpeedUp() {
        if (auto* window = AccelerateWin::OpenWindow()) {
            window->InitialData(now_train_unit.nLeftTime3, now_train_unit.nTotalTime4, now_train_unit.nEventID1,
                                TIME_EVENT::te_type_train_army);
        }
    }

    ArmyTrainingUnit now_train_unit;
    ArmyWaitUnit now_wait_unit;

    WIDGET(Sprite, soldier_icon);
    WIDGET(Label, soldier_name);
    WIDGET(Label, have_num_label);
    WIDGET(Label, train_num_label);
    WIDGET(CountdownLabel, train_time_label);
    WIDGET(ProgressBar, train_time_slider);
    WIDGET(Button, cancel_btn);
    WIDGET(Button, speed_up_btn);
};

COMPONENT(TrainingItem);
COMPONENT(BarrackWin);

// Stands in front of the base's OpenWindow, so that opening through this class also moves the
// newbie guide on from the building to the troop tab.
BarrackWin* BarrackWin::OpenWindow() {
    BarrackWin* window = Window::OpenWindow();
    NewbieQuestManager::instance().HidePromptArrow(BuildingSort::BARRACK);
    NewbieQuestManager::instance().GuideTrainSoldierTab();
    return window;
}

void BarrackWin::DismissPanel() {
    BuildingWindow::DismissPanel();
    NewbieQuestManager::instance().HideUIPromptArrow();
}

void BarrackWin::OnFrame() {
    // Reading the flag clears it, so one request switches the tab once and a later choice by the
    // player stands.
    if (std::exchange(ShowSoldierPanel, false)) soldier_tab->SetChecked();
}

void BarrackWin::RefreshData() {
    if (soldier_tab->checked()) return ListTroops();
    // A panel left shown here would make ListTroops take its early return when the player comes
    // back, and the troop list would not appear.
    train_soldier_panel->Hide();
    train_special_panel->Hide();
    if (training_tab->checked()) ListQueue();
}

void BarrackWin::ShowTrainingPanel() {
    // Checked quietly because the refresh is called explicitly on the next line.
    training_tab->SetCheckedQuietly();
    RefreshData();
}

void BarrackWin::RefreshTrainSoldierPanel() {
    RefreshData();
    train_soldier_panel->RefreshUI();
    train_special_panel->RefreshUI();
}

void BarrackWin::ListTroops() {
    // A chosen troop keeps its panel and the amount being typed; only its count changes.
    if (train_soldier_panel->IsShown()) return train_soldier_panel->ShowOwned();
    if (train_special_panel->IsShown()) return train_special_panel->ShowOwned();
    soldier_panel->Show();
    NewbieQuestManager::instance().GuideSelectSoldier();

    const uint32_t top_level = TopBarrackTroopLevel(ZelCmn::GetServerControl(GAME_FEATURE::TROOP_LEVEL));
    soldier_grid->Clear();
    int32_t index = 0;
    for (const SoldierMBInfo& troop : CommonMB::SoldierMB_List) {
        // The index also advances for troops that are skipped below, so a name follows the place
        // in the table: if the second of three is skipped, the rows are item00 and item02.
        const std::string name = Format("item{0:D2}", index++);
        if (std::cmp_greater(troop.Level, top_level)) continue;
        auto& row = soldier_item->Add<SoldierClass>(*soldier_grid);
        row.object().SetName(name);
        // The lambda keeps its own copy of the troop, as it runs long after this loop.
        row.InitialData(troop, [this, troop] { Choose(troop); });
        // Troops above the server's limit are left out, but those that only need a higher barrack
        // stay listed and locked. At barrack level 5, a troop that needs 7 is locked with 7.
        if (std::cmp_less(BuildingManager::BarrackLevel, troop.BarrackLevel)) row.Lock(troop.BarrackLevel);
    }
}

void BarrackWin::Choose(const SoldierMBInfo& troop) {
    soldier_panel->Hide();
    (IsSpecialLevel(troop) ? train_special_panel : train_soldier_panel)->RevealPanel(troop);
}

void BarrackWin::ListQueue() {
    const SoldierManager& army = SoldierManager::instance();
    FillRows<TrainingItem>(*training_grid, *training_item, army.TrainList,
                           std::mem_fn(&TrainingItem::InitialTrainData));
    // Waiting batches are added after the running ones, so the rows follow the order of the queue.
    for (const ArmyWaitUnit& batch : army.WaitTrainList) {
        AddRow(*training_grid, *training_item).Get<TrainingItem>()->InitialWaitTrainData(batch);
    }
    idle_note->Show(army.TrainList.empty() && army.WaitTrainList.empty());
}

}  // namespace ostrevan
