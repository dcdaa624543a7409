/*
 * Leads a new player through the guide's pages and the newbie quests. ShowPage gives the guide's
 * single button the step that comes next; NextStep3 launches the battle, and OnBattleEnd resumes
 * with page 3. After page 4 NewbieQuestWin takes over and shows the current quest, until the table
 * has no row for it and LastStep puts up the closing page. Both windows hide the newbie icon when
 * created and bring it back when dismissed.
 */
#include "quests/newbie_wins.h"

#include <ranges>

#include "foundation/popup_queue.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "quests/newbie_quest_manager.h"
#include "quests/quest_manager.h"
#include "quests/task_manager.h"
#include "records/building_records.h"
#include "tables/quest_tables.h"
#include "troops/battle/battle_manager.h"

namespace ostrevan {
namespace {

void TellCity(std::string_view operation) {
    ZelCmn::SendMessage("CityMap", operation, NewbieQuestManager::GetLocateType(NewbieQuestManager::CurrentQuest()));
}

}  // namespace

COMPONENT(NewbieGuideWin);
COMPONENT(NewbieQuestWin);

void NewbieWindow::OnCreated() { TaskManager::instance().ShowNewBieIcon(false); }

void NewbieWindow::DismissPanel() {
    WindowBase::DismissPanel();
    TaskManager::instance().ShowNewBieIcon(true);
}

void NewbieGuideWin::ShowPage(uint32_t page, void (NewbieGuideWin::*next)()) {
    guide_content->SetText(RowOrZero(CommonMB::NewbieGuideMBInfo_Map, page).Content);
    operate_btn->on_tap = [this, next] { (this->*next)(); };
}

void NewbieGuideWin::NextStep3() { BattleManager::instance().LaunchNewBieBattle(); }

void NewbieGuideWin::NextStep5() {
    // Dismissed before the quest window loads: closing turns the icon on, and the new window's
    // OnCreated turns it off again. In the other order the icon would stay on.
    DismissPanel();
    NewbieQuestWin::FindOrLoad();
    TaskManager::instance().FinishNewbieGuide();
}

void NewbieGuideWin::FinishNewbieGuide() {
    DismissPanel();
    TaskManager::instance().FinishNewbieQuest();
    ZelCmn::SendMessage("CityMap", "LocateArrow", BuildingSort::QUEST_MENU);
    QuestManager::instance().ReqContinuesLoginReward();
    NewbieQuestManager::instance().finish_newbie = true;
    PopupQueue::instance().Hold(PopupQueue::Reason::Guide, false);
}

void NewbieQuestWin::OnCreated() {
    // The base hides the icon, so an override that left this call out would keep it showing beside
    // the window.
    NewbieWindow::OnCreated();
    NextStep();
}

void NewbieQuestWin::NextStep() {
    const auto found = CommonMB::NewBieQuestInfo_Map.find(NewbieQuestManager::CurrentQuest());
    // A current quest without a row means that the quests are over, not that something failed.
    if (found == CommonMB::NewBieQuestInfo_Map.end()) {
        DismissPanel();
        if (auto* guide = NewbieGuideWin::FindOrLoad()) guide->LastStep();
        return;
    }
    const NewBieQuestInfo& quest = found->second;
    const bool done = NewbieQuestManager::instance().CheckFinishQuest(quest.ID);
    window_title->SetText(quest.Title);
    guide_label->SetText(done ? Text(MB_TEXT::NEWBIE_QUEST_DONE) : quest.Guide);

    // Goals are numbered only if there are several: "Build|Train" gives "1. Build" and "2. Train",
    // while "Build" stays bare.
    const bool numbered = quest.Desc.find('|') != std::string::npos;
    int number = 0;
    FillRows<Object>(
        *quest_content, *quest_item, std::views::split(quest.Desc, '|'), [&](Object& row, const auto& goal) {
            Label& label = *row.FindInside("goal_label")->Get<Label>();
            label.SetText((numbered ? fmt::format("{}. ", ++number) : "") + std::string(goal.begin(), goal.end()));
            label.SetColor(done ? Ink::kGood : Ink::kText);
            row.FindInside("goal_tick")->Show(done);
        });
    reward_obj->SetRewards(LootOf(quest), RewardRows::Amounts::kResourcesShort);
    claim_btn->Show(done);
    start_btn->Show(!done);
}

// The arrow shows the way only once the task is started.
void NewbieQuestWin::StartQuest() {
    TellCity("LocateArrow");
    TellCity("LocatePosition");
    DismissPanel();
}

// Only claims. The window shows the following quest when NextStep runs again.
void NewbieQuestWin::FinishQuest() { NewbieQuestManager::instance().ClaimReward(); }

}  // namespace ostrevan
