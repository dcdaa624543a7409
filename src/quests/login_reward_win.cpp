/*
 * Lists the gifts for days of login in a row, highlights those that can be claimed and claims
 * them. InitialReward keeps the claimable records, ClaimReward sends one request for each of them,
 * and ClaimRewardRst handles a reply. An accepted claim updates the VIP level and points, names
 * the gift and closes the window; a refused one changes none of these.
 */
#include "quests/login_reward_win.h"

#include <algorithm>

#include "connection/requests.h"
#include "engine/ui/text_layout.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "quests/quest_manager.h"
#include "tables/item_tables.h"
#include "tables/quest_tables.h"
#include "tables/reward_text.h"

namespace ostrevan {
namespace {

class LoginRewardItem : public Widget {
public:
    void InitialData(int32_t day, const ContinuesLoginReward& reward, bool claim) {
        const std::vector<LootUnit> items = ParseItemRewards(reward.ItemStr);
        // The row has a single icon, so a reward of no items or of several falls back on an empty
        // LootUnit.
        const LootUnit item = items.size() == 1 ? items.front() : LootUnit{};
        item_icon->SetSprite(ZelCmn::GetItemInfo(item.nExtData2).IconName);
        item_num->SetText(fmt::format("x{}", item.nNum3));
        vip_point_num->SetText(Text(MB_TEXT::ADD_VIP_POINT, reward.VipPoint));
        login_day->SetText(Text(MB_TEXT::XX_DAY, day));
        if (!claim) return;
        SetBackground("row_highlight");
        reward_tween->PlayForward();
    }

private:
    WIDGET(Sprite, item_icon);
    WIDGET(Label, item_num);
    WIDGET(Label, vip_point_num);
    WIDGET(Label, login_day);
    WIDGET(Tween, reward_tween);
};

// The day's gift, named as the quests' rewards are.
void ShowWhatWasClaimed(uint32_t day) {
    const auto& gifts = CommonMB::ContinuesLoginReward_List;
    // Looked up by the table's index, not by position; a day without an entry shows no reward
    // window.
    const auto gift = std::ranges::find(gifts, day, &ContinuesLoginReward::ComplexIndex);
    if (gift == gifts.end()) return;
    std::string text = QuestManager::GetRewardStr(QuestReward{.ItemStr = gift->ItemStr});
    // The QuestReward above carries only the items, so the points are added to the text here,
    // unless there are none.
    if (gift->VipPoint > 0) text += ", " + OnOneLine(Text(MB_TEXT::VIP_POINTS, gift->VipPoint));
    QuestManager::instance().ShowRewardWin(text, true);
}

}  // namespace

COMPONENT(LoginRewardItem);
COMPONENT(LoginRewardWin);

void LoginRewardWin::InitialReward(const std::vector<OnlineQuestRecord>& claimable) {
    now_quest_record = claimable;
    int32_t day = 0;
    FillRows<LoginRewardItem>(
        *RewardGrid, *RewardItem, CommonMB::ContinuesLoginReward_List,
        [&](LoginRewardItem& row, const ContinuesLoginReward& reward) {
            // The day shown is the row's position from 1, while the highlight depends on the
            // reward's index being among the claimable records.
            row.InitialData(++day, reward, std::ranges::count(claimable, reward.ComplexIndex, &OnlineQuest::nVal2) > 0);
        });
}

void LoginRewardWin::ClaimReward() {
    for (const OnlineQuestRecord& record : now_quest_record) {
        SendAndAwait(CTS_GAMECMD_FINISH_ONLINE_QUEST_T{.nType3 = record.nType1, .nVal4 = record.nVal2});
    }
}

// Closes on the gift only. A gift no longer due (the day has changed, or it was claimed elsewhere) says so, and the
// window shows the day's gift again, or closes when none is left. One that cannot all be held stays to be claimed.
void LoginRewardWin::ClaimRewardRst(const STC_GAMECMD_FINISH_ONLINE_QUEST_T& reply) {
    using enum STC_GAMECMD_FINISH_ONLINE_QUEST_T::enum_rst;
    constexpr int32_t kHeldTooMany = -11;
    if (Refused(reply.nRst1, {{RST_NOT_DUE, Refusal::Gone}, {kHeldTooMany, MB_TEXT::LOGIN_GIFT_HELD_TOO_MANY}},
                {.ask_again = [] { QuestManager::instance().ReqContinuesLoginReward(); }})) {
        if (static_cast<int32_t>(reply.nRst1) == kHeldTooMany) QuestManager::instance().AskLoginRewardWhenBack();
        return;
    }
    // Reached only when the claim was not refused. Level and points are stored before the refresh,
    // which would otherwise draw the old ones.
    QuestManager::instance().LoginRewardClaimed();
    CommonData::player_online_info.Vip = reply.nVip4;
    CommonData::player_online_info.VipPoint = reply.nVipPoint5;
    PlayerInfoManager::instance().RefreshPlayerDataUI();
    ShowWhatWasClaimed(reply.nVal3);
    DismissPanel();
}

}  // namespace ostrevan
