/*
 * Holds the character, building and daily quest lists, and carries out claims, daily quest
 * actions, the login reward and the guide quest. An action on a quest sends a request, and its
 * reply handler asks for the list again on success instead of editing it. Finish notices do the
 * opposite: they mark the quests held here in place. List replies and notices lead to RefreshUI,
 * which updates the menu badge and the quest window if it is open. A claim keeps a copy of its
 * quest until the reply, for the reward text.
 */
#include "quests/quest_manager.h"

#include "foundation/notice_place.h"

#include <algorithm>

#include "city/city_menu.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "engine/depth_stack.h"
#include "engine/ui/text_layout.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/player_info_manager.h"
#include "foundation/popup_queue.h"
#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "foundation/scene_manager.h"
#include "items/items_manager.h"
#include "quests/login_reward_win.h"
#include "quests/newbie_quest_manager.h"
#include "quests/quest_win.h"
#include "quests/task_manager.h"
#include "tables/item_tables.h"
#include "tables/reward_text.h"
#include "tables/troop_tables.h"

namespace ostrevan {
namespace {

// One reply is awaited for each list, so this must equal the number of requests sent in
// ReqAllQuest. Were it larger, the last reply would leave the count above zero and the window
// would not be refreshed.
constexpr int32_t QuestTypeMax = 3;

CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
const DailyQuestDescInfo& daily_rules = CommonMB::DailyQuestDesc_Info;

void Send(const auto& request, bool show_loading) { show_loading ? SendAndAwait(request) : SendRequest(request); }

// Gathers name and count pairs and joins them with commas behind the reward title. With no entries
// the title stands alone.
class RewardText {
public:
    void Add(std::string_view name, uint32_t count) {
        entries_.push_back(OnOneLine(fmt::format("{}*{}", name, ZelCmn::GetNumStr(count))));
    }
    void AddAmount(MB_TEXT name, int32_t amount) {
        // Zero and negative amounts are left out, which also keeps the cast to unsigned from
        // turning -1 into a huge count.
        if (amount > 0) Add(Text(name), static_cast<uint32_t>(amount));
    }
    void AddItems(std::span<const ItemUnit> items) {
        for (const ItemUnit& item : items) Add(ZelCmn::GetItemInfo(item.nExcelID1).Name, item.nNum2);
    }
    std::string Finish() const { return fmt::format("{} {}", Text(MB_TEXT::REWARD_TITLE), fmt::join(entries_, ", ")); }

private:
    std::vector<std::string> entries_;
};

}  // namespace

// These three turn the keys in a quest record into its table row. A character quest needs three
// keys, the other two kinds need two, so a record with its keys alone filled in is enough to look
// one up.
const CharQuestInfo& InfoOf(const CharQuest& quest) {
    return ZelCmn::GetCharQuestFromMb(quest.nType1, quest.nVal2, quest.nExtVal3);
}
const BuildQuestInfo& InfoOf(const BuildingQuest& quest) {
    return ZelCmn::GetBuildingQuestFromMb(quest.nBuildingID1, quest.nVal2);
}
const DailyQuestInfo& InfoOf(const DailyQuest& quest) {
    return ZelCmn::GetDailyQuestFromMb(quest.nType1, quest.nStar2);
}

COMPONENT(QuestManager);

namespace {

// Whether the bag has room now for every item of the day's gift.
bool RoomForTheDaysGift() {
    const ContinuesLoginReward& gift = ZelCmn::GetNextDayReward(CommonData::player_online_info.ContinuesLoginDay);
    // Each item is checked by itself against the bag as it stands, and a gift without items
    // passes.
    return std::ranges::all_of(ParseItemRewards(gift.ItemStr), [](const LootUnit& unit) {
        return ItemsManager::instance().HasRoomFor(unit.nExtData2, unit.nNum3);
    });
}

}  // namespace

void QuestManager::OnCreated() {
    WindowClosed().Subscribe(this, [this](Object& closed) {
        // The closing of the login reward window itself does not count, nor does a closing while
        // that window is still found: the reward would be offered over itself.
        if (!login_reward_waits_ || closed.name() == LoginRewardWin::kPath || LoginRewardWin::Find()) return;
        if (SceneManager::now_scene != SCENE_TYPE::MAIN_CITY || WindowDepths().FrontMost() != 0) return;
        // Without room the flag stays set, so the next window to close tries again.
        if (!RoomForTheDaysGift()) return;
        // Cleared before the request goes out, so that further closings do not send it again. A
        // new refusal has to set it through AskLoginRewardWhenBack.
        login_reward_waits_ = false;
        ReqContinuesLoginReward();
    });
}

void QuestManager::Start() {
    // With nothing awaited, each of the two replies refreshes the UI by itself. The daily list is
    // not asked for here; it comes with ReqAllQuest or a daily quest action.
    lists_awaited_ = 0;
    ReqCharQuest(false);
    ReqBuildQuest(false);
}

void QuestManager::ReqCharQuest(bool show_loading) { Send(CTS_GAMECMD_GET_CHAR_QUEST_T{}, show_loading); }

void QuestManager::ReqCharQuestRst(const CharQuests& reply) {
    if (!Refused(reply.head.nRst1)) {
        can_claim_quest = reply.head.CanFetch2 == 1;
        CharQuestList = reply.units;
        // False sorts before true, so finished quests go last; within each half the higher type
        // comes first, and equal types keep the server's order. Unfinished types 1 and 3 with a
        // finished 5 come out as 3, 1, 5. Widening before the minus keeps the negation from
        // overflowing.
        std::ranges::stable_sort(CharQuestList, {}, [](const CharQuest& quest) {
            return std::pair(quest.bFinished4 != 0, -int64_t{quest.nType1});
        });
    }
    // Called for a refused reply too. The old list then stays, but the reply still counts, or
    // ReqAllQuest would wait for it in vain.
    CheckReqAllQuestRst();
}

void QuestManager::ReqBuildQuest(bool show_loading) { Send(CTS_GAMECMD_GET_BUILDING_QUEST_T{}, show_loading); }

void QuestManager::ReqBuildQuestRst(const BuildingQuests& reply) {
    if (!Refused(reply.head.nRst1)) {
        can_claim_quest = reply.head.bCanFetch2 == 1;
        BuildQuestList = reply.units;
        // Unfinished quests come first here as well; being stable, the sort leaves the server's
        // order within each half.
        std::ranges::stable_sort(BuildQuestList, {}, &BuildingQuest::bFinished3);
    }
    CheckReqAllQuestRst();
}

void QuestManager::ReqDailyQuest(bool show_loading) { Send(CTS_GAMECMD_GET_DAILY_QUEST_T{}, show_loading); }

void QuestManager::ReqDailyQuestRst(const DailyQuests& reply) {
    if (!Refused(reply.head.nRst1)) {
        can_claim_quest = reply.head.bCanFetch2 == 1;
        DailyUsedNumToday = reply.head.nUsedNum3;
        DailyQuestList = reply.units;
        // Reset before the scan, so that a list without an accepted quest clears it.
        // AcceptedDailyQuest keeps its old value in that case and means something only while this
        // flag is true.
        IsAcceptDailyQuest = false;
        for (const DailyQuest& quest : DailyQuestList) {
            if (quest.bAccepted5 != 1) continue;
            IsAcceptDailyQuest = true;
            AcceptedDailyQuest = quest;
        }
    }
    CheckReqAllQuestRst();
}

void QuestManager::ReqAllQuest() {
    // Set before the requests go out, and overwrites what an earlier round left, so that the count
    // starts afresh.
    lists_awaited_ = QuestTypeMax;
    ReqCharQuest(true);
    ReqBuildQuest(true);
    ReqDailyQuest(true);
}

void QuestManager::CheckReqAllQuestRst() {
    // After ReqAllQuest the replies bring the count to 2, 1 and 0, and the last one refreshes. A
    // reply to a single request finds 0, is held there by max, and refreshes at once.
    lists_awaited_ = std::max(lists_awaited_ - 1, 0);
    if (lists_awaited_ == 0) RefreshUI();
}

void QuestManager::RefreshUI() {
    CityMenu::ShowBadge(MenuBadge::kQuests, can_claim_quest);
    if (auto* window = QuestWin::Find()) window->InitialData();
}

void QuestManager::NewCharQuestFinish(const FinishedCharQuests& notice) {
    for (const FinishedCharQuest& done : notice.units) {
        for (CharQuest& quest : CharQuestList) {
            // All three keys must agree, since quests of one type may differ only in their values.
            // A notice for a quest that is not in the list changes nothing. The list is not sorted
            // again, so the quest keeps its place until the next list reply.
            if (quest.nType1 == done.nType1 && quest.nVal2 == done.nVal2 && quest.nExtVal3 == done.nExtVal3) {
                quest.bFinished4 = 1;
            }
        }
    }
    CallToClaim();
}

void QuestManager::NewBuildingQuestFinish(const FinishedBuildingQuests& notice) {
    for (const FinishedBuildingQuest& done : notice.units) {
        for (BuildingQuest& quest : BuildQuestList) {
            if (quest.nBuildingID1 == done.nBuildingID1 && quest.nVal2 == done.nVal2) quest.bFinished3 = 1;
        }
    }
    CallToClaim();
}

void QuestManager::NewDailyQuestFinish(const FinishedDailyQuests& notice) {
    const auto finish = [&notice](DailyQuest& quest) {
        for (const FinishedDailyQuest& done : notice.units) {
            if (quest.nType1 != done.nType1 || quest.nStar2 != done.nStar2) continue;
            // The progress is taken over along with the mark, since the daily row shows it against
            // the target.
            quest.nCurVal3 = done.nCurVal3;
            quest.bFinished4 = 1;
        }
    };
    std::ranges::for_each(DailyQuestList, finish);
    // AcceptedDailyQuest is a copy, not a reference into the list, so it has to be marked too.
    // Otherwise AcceptedStillToDo would stay true and a question about a finished quest would
    // remain open.
    if (IsAcceptDailyQuest) finish(AcceptedDailyQuest);
    CallToClaim();
}

void QuestManager::CallToClaim() {
    // Set without asking the server; the next list reply that is not refused replaces it with the
    // server's own flag.
    can_claim_quest = true;
    RefreshUI();
}

void QuestManager::ClaimCharQuest(const CharQuest& quest, bool show_loading) {
    // Kept because the reply handler builds the reward text from it. There is one slot for each
    // kind of quest, holding the latest claim.
    claim_char_quest = quest;
    Send(CTS_GAMECMD_FINISH_CHAR_QUEST_T{.nType3 = quest.nType1}, show_loading);
}

void QuestManager::ClaimCharQuestRst(const STC_GAMECMD_FINISH_CHAR_QUEST_T& reply) {
    // A refusal ends the claim here, with neither a reward text nor a new list. A reward that
    // could not be added gets a message of its own.
    if (Refused(reply.nRst1,
                {{STC_GAMECMD_FINISH_CHAR_QUEST_T::enum_rst::RST_ADD_ITEM_FAIL, MB_TEXT::REWARD_HELD_TOO_MANY}}))
        return;
    ReqCharQuest(true);
    ShowRewardWin(GetRewardStr(InfoOf(claim_char_quest)), true);
}

void QuestManager::ClaimBuildQuest(const BuildingQuest& quest) {
    claim_building_quest = quest;
    SendAndAwait(CTS_GAMECMD_FINISH_BUILDING_QUEST_T{.nBuildingID3 = quest.nBuildingID1});
}

void QuestManager::ClaimBuildQuestRst(const STC_GAMECMD_FINISH_BUILDING_QUEST_T& reply) {
    if (Refused(reply.nRst1,
                {{STC_GAMECMD_FINISH_BUILDING_QUEST_T::enum_rst::RST_ADD_ITEM_FAIL, MB_TEXT::REWARD_HELD_TOO_MANY}}))
        return;
    ReqBuildQuest(true);
    ShowRewardWin(GetRewardStr(InfoOf(claim_building_quest)), true);
}

void QuestManager::ClaimDailyQuest(const DailyQuest& quest) {
    claim_daily_quest = quest;
    // The request names no quest; the copy above serves the reward text alone.
    SendAndAwait(CTS_GAMECMD_FINISH_DAILY_QUEST_T{});
}

void QuestManager::ClaimDailyQuestRst(const STC_GAMECMD_FINISH_DAILY_QUEST_T& reply) {
    using enum STC_GAMECMD_FINISH_DAILY_QUEST_T::enum_rst;
    // Looked at before Refused, so that an unfinished quest is not reported as a failure but leads
    // to the offer to finish it for diamonds.
    if (reply.nRst1 == RST_NOT_FINISH) return FinishDailyByDiamond(this);
    if (Refused(reply.nRst1, {{RST_ADD_ITEM_FAIL, MB_TEXT::REWARD_HELD_TOO_MANY}})) return;
    ReqDailyQuest(false);
    ShowRewardWin(GetRewardStr(InfoOf(claim_daily_quest)), true);
}

void QuestManager::AcceptDailyQuest(const DailyQuest& quest) {
    SendAndAwait(CTS_GAMECMD_ACCEPT_DAILY_QUEST_T{.nType3 = quest.nType1});
}

void QuestManager::AcceptDailyQuestRst(const STC_GAMECMD_ACCEPT_DAILY_QUEST_T& reply) {
    if (!Refused(reply.nRst1)) ReqDailyQuest(true);
}

std::function<bool()> QuestManager::AcceptedStillToDo() const {
    // The quest is captured by value as it is when the question is asked, then compared with the
    // one held at each call. If type 2 with 3 stars was accepted and type 2 with 5 stars has
    // replaced it, the answer is false.
    return [this, quest = AcceptedDailyQuest] {
        return IsAcceptDailyQuest && AcceptedDailyQuest.nType1 == quest.nType1 &&
               AcceptedDailyQuest.nStar2 == quest.nStar2 && AcceptedDailyQuest.bFinished4 == 0;
    };
}

void QuestManager::GiveUpDailyQuest() { SendAndAwait(CTS_GAMECMD_ABANDON_DAILY_QUEST_T{}); }

void QuestManager::GiveUpDailyQuestRst(const STC_GAMECMD_ABANDON_DAILY_QUEST_T& reply) {
    using enum STC_GAMECMD_ABANDON_DAILY_QUEST_T::enum_rst;
    // Done, or gone with the day, as the player decided: the list shows what there is now.
    if (Refused(reply.nRst1,
                {{RST_REWARD_NOT_FETCH, MB_TEXT::DAILY_QUEST_ALREADY_FINISHED, Refusal::Gone},
                 {RST_NO_ACCEPTED_QUEST, Refusal::Gone}},
                {.ask_again = [this] { ReqDailyQuest(true); }})) {
        return;
    }
    ReqDailyQuest(true);
}

void QuestManager::RefreshDailyQuest() {
    // Nothing is deducted yet. The amount taken is the price in the reply, through PayDaily.
    if (RequireDiamonds(daily_rules.RereshDailyQuestCost)) SendAndAwait(CTS_GAMECMD_REFRESH_DAILY_QUEST_T{});
}

void QuestManager::RefreshDailyQuestRst(const STC_GAMECMD_REFRESH_DAILY_QUEST_T& reply) {
    if (!Refused(reply.nRst1)) PayDaily(reply.nPrice2);
}

void QuestManager::ResetDailyQuest() {
    if (RequireDiamonds(daily_rules.ResetDailyQuestCost)) SendAndAwait(CTS_GAMECMD_RESET_DAILY_QUEST_T{});
}

void QuestManager::ResetDailyQuestRst(const STC_GAMECMD_RESET_DAILY_QUEST_T& reply) {
    using enum STC_GAMECMD_RESET_DAILY_QUEST_T::enum_rst;
    if (Refused(reply.nRst1, {{RST_NO_RESET_TIMES_LEFT, MB_TEXT::DAILY_QUEST_RESET_USEDUP, Refusal::LackVip},
                              {RST_DIAMOND_NOT_ENOUGH, Refusal::Recharge}})) {
        return;
    }
    PayDaily(reply.nPrice2);
}

void QuestManager::FinishDailyByDiamond(Component* asker) {
    // The price grows with the stars: a cost of 10 and 4 stars make 40. It is widened before
    // multiplying, so the product cannot overflow 32 bits.
    const int64_t price = int64_t{daily_rules.FinishDailyQuestCost} * AcceptedDailyQuest.nStar2;
    Confirm(
        asker, Text(MB_TEXT::SPEND_DIAMOND_FINISH_QUEST, price),
        [this, price] {
            // The balance is checked when the player agrees, not when he is asked, as it may have
            // changed in between.
            if (!RequireDiamonds(price)) return;
            // Still the quest that was asked about, because the condition passed to Confirm ends
            // the question once another takes its place.
            claim_daily_quest = AcceptedDailyQuest;
            SendAndAwait(CTS_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T{});
        },
        AcceptedStillToDo());
}

void QuestManager::SrueFinishDailyByDiamondRst(const STC_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T& reply) {
    using enum STC_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T::enum_rst;
    if (reply.nRst1 == RST_FINISHED) {
        // Done while the player was deciding: the list will show it as one to claim.
        Warn(MB_TEXT::DAILY_QUEST_ALREADY_FINISHED);
        return ReqDailyQuest(true);
    }
    if (Refused(reply.nRst1, {{RST_AWARD_FAIL, MB_TEXT::REWARD_HELD_TOO_MANY}})) return;
    // This also asks for the list again, so no separate request follows.
    PayDaily(reply.nPrice2);
    ShowRewardWin(GetRewardStr(InfoOf(claim_daily_quest)), true);
}

void QuestManager::PayDaily(uint32_t price) {
    // A price above the balance known here is not deducted, so the count cannot drop below zero.
    // The list is asked for in either case.
    if (price <= player.Diamond) PlayerInfoManager::instance().SubDiamonds(price);
    ReqDailyQuest(true);
}

void QuestManager::ReqContinuesLoginReward() { SendRequest(CTS_GAMECMD_GET_ONLINE_QUEST_T{}); }

void QuestManager::ReqContinuesLoginRewardRst(ByteView buff) {
    WireReader reader(buff);
    const auto head = reader.Read<STC_GAMECMD_GET_ONLINE_QUEST_T>();
    // Asked at login and after a claim: only the window of the day's reward shows it.
    if (!head || Refused(head->nRst1, {}, {.shown_in = {PrefabName::LoginRewardWin}}) || head->nNum2 != 1) return;
    // Behind the head come one quest and as many records as the head counts. Bytes left over drop
    // the whole reply before the player's data is touched.
    const auto quest = reader.Read<OnlineQuest>();
    const auto records = reader.ReadArray<OnlineQuestRecord>(head->nRecordNum3);
    if (!reader.AtEnd()) return;

    // Stored before the checks below, so the day is right for RoomForTheDaysGift even when no
    // window is offered.
    player.ContinuesLoginDay = quest->nVal2;
    if (records->empty()) {
        // Claimed elsewhere while the window was open.
        if (auto* window = LoginRewardWin::Find()) window->DismissPanel();
        return;
    }
    if (!TaskManager::instance().WhetherFinishNewbieGuide()) return;
    // The records are copied into the function, which may run long after this reply is gone. The
    // window is loaded only when its turn comes, and null tells the queue that there is none to
    // show.
    PopupQueue::instance().Offer(PopupQueue::Turn::LoginReward, [records = *records] {
        LoginRewardWin* window = LoginRewardWin::FindOrLoad();
        if (window) window->InitialReward(records);
        return window ? &window->object() : nullptr;
    });
}

void QuestManager::GetGuideQuest() {
    if (player.UIGuideID == 0) SendRequest(CTS_GAMECMD_GET_NEXT_GUIDE_QUEST_T{});
}

void QuestManager::GetGuideQuestRst(const STC_GAMECMD_GET_NEXT_GUIDE_QUEST_T& reply) {
    if (!guide_quest_bar || !TaskManager::instance().WhetherFinishNewbieQuest()) return;
    const auto found = CommonMB::GuideQuestInfo_Map.find(reply.nID1);
    // An id without a row in the table hides the bar.
    if (found == CommonMB::GuideQuestInfo_Map.end()) return guide_quest_bar->Hide();

    const GuideQuestInfo& quest = found->second;
    switch (static_cast<QUEST_TYPE>(quest.QuestType)) {
        case QUEST_TYPE::CHAR:
            // A record made just for the lookup, with its three keys and no progress. The text
            // comes from the table row, which does not depend on this temporary.
            content_label->SetText(InfoOf(CharQuest{quest.SubType, quest.Target, quest.AppendTarget}).Desc);
            break;
        case QUEST_TYPE::BUILD: content_label->SetText(InfoOf(BuildingQuest{quest.SubType, quest.Target}).Desc); break;
        default: return;
    }
    // Stored only for a quest that is shown, so a tap on the bar opens the one the player reads
    // there.
    now_quest_info = quest;
    guide_quest_bar->Show();
}

void QuestManager::OpenGuideQuestWin() {
    // Opening the window has already sent for all lists, so the quest is handed over to wait for
    // them.
    if (auto* window = QuestWin::OpenWindow()) window->ShowGuideQuest(now_quest_info);
}

std::string QuestManager::GetRewardStr(const QuestReward& reward) {
    RewardText text;
    text.AddAmount(MB_TEXT::EXP, reward.CharExp);
    text.AddAmount(MB_TEXT::DIAMOND, reward.Diamond);
    text.AddAmount(MB_TEXT::FOOD, reward.Food);
    text.AddAmount(MB_TEXT::WOOD, reward.Wood);
    text.AddAmount(MB_TEXT::ORE, reward.Ore);
    text.AddAmount(MB_TEXT::GOLD, reward.Gold);
    // Items and equipment come as pairs of id and count. Troops come in threes: the first two
    // numbers select the troop and the third is the count.
    for (const auto& item : ParseNumberGroups(reward.ItemStr, 2)) text.Add(ZelCmn::GetItemInfo(item[0]).Name, item[1]);
    for (const auto& troop : ParseNumberGroups(reward.ArmyStr, 3)) {
        text.Add(ZelCmn::GetSoldierDescFromMb(troop[0], troop[1]).Name, troop[2]);
    }
    for (const auto& piece : ParseNumberGroups(reward.EquipStr, 2)) {
        text.Add(ZelCmn::GetEquipDesc(piece[0]).Name, piece[1]);
    }
    return text.Finish();
}

std::string QuestManager::GetRewardStr(std::span<const ItemUnit> items) {
    RewardText text;
    text.AddItems(items);
    return text.Finish();
}

std::string QuestManager::GetRewardDiamondStr(std::span<const ItemUnit> items, uint32_t diamonds) {
    RewardText text;
    // Added with Add and not AddAmount, so the diamonds are listed even when there are 0.
    text.Add(Text(MB_TEXT::DIAMOND), diamonds);
    text.AddItems(items);
    return text.Finish();
}

void QuestManager::ShowRewardWin(const std::string& text, bool auto_close) {
    if (!pop_text) return;
    pop_text->SetText(text);
    pop_text->Show();
    // Clear of the windows' texts and the other notices, in front of a box that speaks of the same thing.
    pop_text->MoveTo({});
    pop_text->Reflow();
    NoticePlace::Place(*pop_text);
    // Runs at the end of either direction: after playing forward the strip stays shown, after
    // playing backward it is hidden. CloseRewardWin relies on this and does no hiding itself.
    position_tween->on_finish = [this] { pop_text->Show(position_tween->forward()); };
    position_tween->PlayForward();
    if (auto_close)
        After(
            ReadingSeconds(text), [this] { CloseRewardWin(); }, "CloseCountdown");
}

void QuestManager::CloseRewardWin() {
    if (position_tween) position_tween->PlayBackward();
}

// Besides the replies to requests, this binds the three notices of newly finished quests, which
// the server sends unasked. The claims of login and newbie rewards go to classes of their own.
void AddQuestRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_CHAR_QUEST, &QuestManager::ReqCharQuestRst);
    routes.Add(GAMECMD_FINISH_CHAR_QUEST, &QuestManager::ClaimCharQuestRst);
    routes.Add(GAMECMD_NEW_FINISHED_CHAR_QUEST, &QuestManager::NewCharQuestFinish);
    routes.Add(GAMECMD_GET_BUILDING_QUEST, &QuestManager::ReqBuildQuestRst);
    routes.Add(GAMECMD_FINISH_BUILDING_QUEST, &QuestManager::ClaimBuildQuestRst);
    routes.Add(GAMECMD_NEW_FINISHED_BUILDING_QUEST, &QuestManager::NewBuildingQuestFinish);
    routes.Add(GAMECMD_GET_DAILY_QUEST, &QuestManager::ReqDailyQuestRst);
    routes.Add(GAMECMD_FINISH_DAILY_QUEST, &QuestManager::ClaimDailyQuestRst);
    routes.Add(GAMECMD_ACCEPT_DAILY_QUEST, &QuestManager::AcceptDailyQuestRst);
    routes.Add(GAMECMD_REFRESH_DAILY_QUEST, &QuestManager::RefreshDailyQuestRst);
    routes.Add(GAMECMD_RESET_DAILY_QUEST, &QuestManager::ResetDailyQuestRst);
    routes.Add(GAMECMD_ABANDON_DAILY_QUEST, &QuestManager::GiveUpDailyQuestRst);
    routes.Add(GAMECMD_DIRECT_FINISH_DAILY_QUEST, &QuestManager::SrueFinishDailyByDiamondRst);
    routes.Add(GAMECMD_NEW_FINISHED_DAILY_QUEST, &QuestManager::NewDailyQuestFinish);
    // Gets the raw bytes, as the number of records is known only once the head has been read.
    routes.Add(GAMECMD_GET_ONLINE_QUEST, &QuestManager::ReqContinuesLoginRewardRst);
    routes.Add(GAMECMD_FINISH_ONLINE_QUEST, &LoginRewardWin::ClaimRewardRst);
    routes.Add(GAMECMD_FINISH_NEWBIE_QUEST, &NewbieQuestManager::ClaimRewardRst);
    routes.Add(GAMECMD_GET_NEXT_GUIDE_QUEST, &QuestManager::GetGuideQuestRst);
}

}  // namespace ostrevan
