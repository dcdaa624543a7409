/*
 * Shows one of three quest lists, chosen by tab, and a detail panel that takes the list's place.
 * Each quest is first turned into a ShownQuest, which carries its claim as a function, so rows,
 * badges and details need not know its kind. The quests themselves stay in QuestManager, which
 * calls InitialData to rebuild the window when they change. A guide quest waits in quest_info
 * until a rebuild has listed the quests and can open its details.
 */
#include "quests/quest_win.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "foundation/widgets/row_list.h"
#include "quests/newbie_quest_manager.h"
#include "quests/quest_manager.h"
#include "tables/reward_text.h"

namespace ostrevan {
namespace {

const DailyQuestDescInfo& daily_rules = CommonMB::DailyQuestDesc_Info;

QuestManager& Quests() { return QuestManager::instance(); }

ShownQuest Shown(const auto& info, bool finished, std::function<void()> claim) {
    // The table row is handed over once more as a whole, for the reward it holds.
    return {info.Desc, info.IconName, info, finished, std::move(claim)};
}

ShownQuest Shown(const CharQuest& quest) {
    // The quest is captured by value: a list reply may replace the vector before the player taps.
    return Shown(InfoOf(quest), quest.bFinished4 == 1, [quest] { Quests().ClaimCharQuest(quest, true); });
}

ShownQuest Shown(const BuildingQuest& quest) {
    return Shown(InfoOf(quest), quest.bFinished3 == 1, [quest] { Quests().ClaimBuildQuest(quest); });
}

ShownQuest Shown(const DailyQuest& quest) {
    // An accepted quest also counts as finished once its progress meets the target, even if
    // bFinished4 is not set yet: 5 of 5 passes, 4 of 5 does not. The comparison is by value, so
    // mixed signedness cannot turn a negative number into a large one.
    const bool reached = quest.bAccepted5 == 1 && std::cmp_greater_equal(quest.nCurVal3, InfoOf(quest).Target);
    return Shown(InfoOf(quest), quest.bFinished4 == 1 || reached, [quest] { Quests().ClaimDailyQuest(quest); });
}

bool AnyFinished(const auto& quests) {
    return std::ranges::any_of(quests, [](const auto& quest) { return Shown(quest).finished; });
}

class QuestItem : public Widget {
public:
    void InitialData(const ShownQuest& quest) {
        quest_icon->SetSprite(quest.icon);
        desc_label->SetText(quest.goal);
        claim_btn->Show(quest.finished);
        claim_btn->on_tap = quest.claim;
        if (quest.finished) SetBackground("row_highlight");
    }

    void InitialDailyQuest(const DailyQuest& quest) {
        const bool accepted = quest.bAccepted5 == 1;
        daily_quest = quest;
        daily_obj->Show();
        star_label->SetNumber(quest.nStar2);
        progress_label->SetText(accepted ? fmt::format("{}/{}", quest.nCurVal3, InfoOf(quest).Target) : "");
        accept_btn->Show(!accepted && !Quests().IsAcceptDailyQuest);
        // Reads the claim button as InitialData left it, so InitialData must run first. An
        // accepted quest offers either the claim or the paid finish, not both.
        instant_finish_btn->Show(accepted && !claim_btn->object().active());
    }

private:
    OPERATIONS(AcceptQuest, InstantFinish);

    void AcceptQuest() {
        // With a limit of 5, a player who has used 4 accepts at once, while one who has used 5 is
        // offered the paid reset. The reset does not accept this quest; that takes another tap.
        if (Quests().DailyUsedNumToday < daily_rules.DailyQuestNumPerDay) return Quests().AcceptDailyQuest(daily_quest);
        Confirm(&Quests(),
                Text(MB_TEXT::DAILY_QUEST_USEDUP_SPEND_RESET, daily_rules.ResetDailyQuestCost) + "\n" +
                    Text(MB_TEXT::BOUGHT_DAILY_QUESTS_KEPT),
                [] { Quests().ResetDailyQuest(); });
    }

    void InstantFinish() { Quests().FinishDailyByDiamond(this); }

    WIDGET(Sprite, quest_icon);
    WIDGET(Label, desc_label);
    WIDGET(Object, daily_obj);
    WIDGET(Label, star_label);
    WIDGET(Label, progress_label);
    WIDGET(Button, claim_btn);
    WIDGET(Button, accept_btn);
    WIDGET(Button, instant_finish_btn);

    DailyQuest daily_quest;
};

}  // namespace

COMPONENT(QuestItem);
COMPONENT(QuestWin);

QuestWin* QuestWin::OpenWindow() {
    QuestWin* window = Window::OpenWindow();
    if (window) Quests().ReqAllQuest();
    NewbieQuestManager::instance().HideUIPromptArrow();
    return window;
}

void QuestWin::ShowGuideQuest(const GuideQuestInfo& quest) {
    (static_cast<QUEST_TYPE>(quest.QuestType) == QUEST_TYPE::BUILD ? build_tab : char_tab)->SetChecked(true);
    // Set after the tab, so that a rebuild set off by the tab change cannot use it up before the
    // new lists are in.
    quest_info = quest;
}

void QuestWin::ChangePanel() {
    // This already rebuilds the list for the new tab.
    ClosePanel();
    quest_grid->ScrollToStart();
}

void QuestWin::InitialData() {
    // Done before the early return, so the badges stay current while details are open. The hidden
    // list is left alone then, and ClosePanel rebuilds it.
    RefreshWarnUI();
    if (quest_detail_panel->active()) return;
    quest_grid->Clear();
    btn_obj->Show(daily_tab->checked());
    if (char_tab->checked()) {
        // The stored lists have finished quests last; walking them backwards adds those first.
        for (const CharQuest& quest : std::views::reverse(Quests().CharQuestList)) AddQuest(Shown(quest));
    } else if (build_tab->checked()) {
        for (const BuildingQuest& quest : std::views::reverse(Quests().BuildQuestList)) AddQuest(Shown(quest));
    } else {
        ListDailyQuests();
    }
    OpenGuideQuest();
}

void QuestWin::RefreshWarnUI() {
    char_finish_icon->Show(AnyFinished(Quests().CharQuestList));
    build_finish_icon->Show(AnyFinished(Quests().BuildQuestList));
    daily_finish_icon->Show(AnyFinished(Quests().DailyQuestList));
}

void QuestWin::ListDailyQuests() {
    const QuestManager& quests = Quests();
    for (const DailyQuest& quest : quests.DailyQuestList)
        AddQuest(Shown(quest)).Get<QuestItem>()->InitialDailyQuest(quest);
    today_daily_num->SetText(
        Text(MB_TEXT::DAILY_QUEST_NUM_FOR_TODAY, quests.DailyUsedNumToday, daily_rules.DailyQuestNumPerDay));
    const bool used_up = quests.DailyUsedNumToday == daily_rules.DailyQuestNumPerDay;
    // A finished quest is there to be claimed: the realm would not let it be given up.
    const bool finished = std::ranges::any_of(
        quests.DailyQuestList, [](const DailyQuest& quest) { return quest.bAccepted5 == 1 && Shown(quest).finished; });
    // At most one of the three buttons shows. Giving up needs an accepted, unfinished quest; the
    // other two need none accepted, and the day's count decides between reset and refresh.
    giveup_daily_btn->Show(quests.IsAcceptDailyQuest && !finished);
    reset_daily_btn->Show(!quests.IsAcceptDailyQuest && used_up);
    refresh_daily_btn->Show(!quests.IsAcceptDailyQuest && !used_up);
}

Object& QuestWin::AddQuest(const ShownQuest& quest) {
    QuestItem& row = *AddRow(*quest_grid, *quest_item).Get<QuestItem>();
    row.InitialData(quest);
    row.on_tap = [this, quest] { RevealPanel(quest); };
    return row.object();
}

void QuestWin::OpenGuideQuest() {
    // Taken out before use, so the details open once. Left in place, it would open them again as
    // soon as ClosePanel rebuilds the list. A quest that is not found is forgotten too.
    const auto wanted = std::exchange(quest_info, std::nullopt);
    if (!wanted) return;
    if (char_tab->checked()) {
        for (const CharQuest& quest : Quests().CharQuestList) {
            if (quest.nType1 != wanted->SubType || quest.nVal2 != wanted->Target) continue;
            if (quest.nExtVal3 == wanted->AppendTarget) RevealPanel(Shown(quest));
        }
    } else if (build_tab->checked()) {
        for (const BuildingQuest& quest : Quests().BuildQuestList) {
            if (quest.nBuildingID1 == wanted->SubType && quest.nVal2 == wanted->Target) RevealPanel(Shown(quest));
        }
    }
}

void QuestWin::RevealPanel(const ShownQuest& quest) {
    list_obj->Hide();
    quest_detail_panel->Show();
    detail_tween->Restart();
    detail_icon->SetSprite(quest.icon);
    quest_title_label->SetText(quest.goal);
    reward_obj->SetRewards(LootOf(quest.reward), RewardRows::Amounts::kPlus);
    // Troops are added separately from their own string, in groups of three with the count last.
    for (const auto& troop : ParseNumberGroups(quest.reward.ArmyStr, 3)) {
        reward_obj->Add(ZelCmn::GetIconFromSoldierID(troop[0], troop[1]), static_cast<int32_t>(troop[2]),
                        RewardRows::Amounts::kPlus);
    }
    detail_claim_btn->Show(quest.finished);
    // The panel closes without waiting for the reply, so the quest stays in the list as it was
    // until new data comes.
    detail_claim_btn->on_tap = [this, claim = quest.claim] {
        claim();
        ClosePanel();
    };
}

void QuestWin::ClosePanel() {
    // Must come before InitialData, which returns early while the panel is active.
    quest_detail_panel->Hide();
    list_obj->Show();
    InitialData();
}

void QuestWin::GiveUpDailyQuest() {
    // The condition withdraws the question if the quest is finished or replaced meanwhile. Refresh
    // and reset below have none, as their buttons show only while no quest is accepted.
    Confirm(
        this, Text(MB_TEXT::SURE_GIVEUP_THIS_QUEST), [] { Quests().GiveUpDailyQuest(); }, Quests().AcceptedStillToDo());
}

void QuestWin::RefreshDailyQuest() {
    // The question names the price from the table; whether the player has enough is checked in
    // QuestManager after he agrees.
    Confirm(this, Text(MB_TEXT::SPEND_DIAMOND_REFRESH_QUEST, daily_rules.RereshDailyQuestCost),
            [] { Quests().RefreshDailyQuest(); });
}

void QuestWin::ResetDailyQuest() {
    Confirm(this,
            Text(MB_TEXT::SPEND_DIAMOND_RESET_DAILY, daily_rules.ResetDailyQuestCost) + "\n" +
                Text(MB_TEXT::BOUGHT_DAILY_QUESTS_KEPT),
            [] { Quests().ResetDailyQuest(); });
}

}  // namespace ostrevan
