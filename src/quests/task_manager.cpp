/*
 * Decides whether a player is still in the guide, in the newbie quests or past both, and shows or
 * opens what belongs to that stage. A stage can count as over in two ways, by the step number in
 * the online info or by a mark on the account. CheckNewbie acts on both tests after a login, while
 * the two Finish methods set the marks that the tests look for.
 */
#include "quests/task_manager.h"

#include "engine/pointer_router.h"
#include "foundation/common_data.h"
#include "foundation/popup_queue.h"
#include "quests/newbie_quest_manager.h"
#include "quests/newbie_wins.h"
#include "quests/quest_manager.h"
#include "quests/quest_win.h"
#include "tables/quest_tables.h"

namespace ostrevan {
namespace {

constexpr auto kDelayCheck = "DelayCheck";
constexpr float kDelayCheckSeconds = 0.5f;

}  // namespace

COMPONENT(TaskManager);

void TaskManager::CheckNewbie() {
    NewbieQuestManager& quests = NewbieQuestManager::instance();
    quests.finish_newbie = WhetherFinishNewbieGuide() && WhetherFinishNewbieQuest();
    // A newcomer meets the guide before anything else that greets him.
    PopupQueue::instance().Hold(PopupQueue::Reason::Guide, !quests.finish_newbie);
    // True here still hides the icon once the quests are over, because ShowNewBieIcon tests that
    // itself.
    ShowNewBieIcon(WhetherFinishNewbieGuide());
    if (!WhetherFinishNewbieGuide()) {
        if (auto* guide = NewbieGuideWin::FindOrLoad()) guide->NextStep1();
    }
    quests.WhetherCompleteNowQuest();
}

bool TaskManager::WhetherFinishNewbieGuide() const {
    return CommonData::player_online_info.NewbieGuideStep > 0 || HasAccountMark(NEWBIE_GUIDE);
}

bool TaskManager::WhetherFinishNewbieQuest() const {
    // Without marks, and with eight quests in the map, step 0 is the guide, 1 to 7 the quests, and
    // 8 or more the end.
    return CommonData::player_online_info.NewbieGuideStep >= std::ssize(CommonMB::NewBieQuestInfo_Map) ||
           HasAccountMark(NEWBIE_QUEST);
}

void TaskManager::FinishNewbieGuide() { SetAccountMark(NEWBIE_GUIDE); }

void TaskManager::FinishNewbieQuest() {
    SetAccountMark(NEWBIE_QUEST);
    ShowNewBieIcon(false);
    StopRoutine(kDelayCheck);
    QuestManager::instance().GetGuideQuest();
}

void TaskManager::ShowNewBieIcon(bool show) {
    if (NiebieQuest) NiebieQuest->Show(show && !WhetherFinishNewbieQuest());
}

// Tests what a touch at the icon's centre would hit, and tries again after half a second until
// that is the icon. A hidden or missing icon ends the tries.
void TaskManager::OpenNewbieQuestWinIfNoCover() {
    if (!NiebieQuest || !NiebieQuest->ActiveInScene()) return;
    const Component* touched = PointerRouter::HitTest(NiebieQuest->WorldRect().centre());
    if (touched && NiebieQuest.Is(&touched->object())) return OpenNewbieQuestWin();
    After(
        kDelayCheckSeconds, [this] { OpenNewbieQuestWinIfNoCover(); }, kDelayCheck);
}

void TaskManager::OpenNewbieQuestWin() {
    // A try still pending would otherwise open the window again.
    StopRoutine(kDelayCheck);
    NewbieQuestWin::FindOrLoad();
}

void TaskManager::OpenQuestWin() {
    ZelCmn::SendMessage("CityMap", "HideUIArrow");
    QuestWin::OpenWindow();
}

}  // namespace ostrevan
