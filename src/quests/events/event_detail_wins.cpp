/*
 * Fills the detail windows of events from their table rows. AchievementWin splits the rewards into
 * diamonds and the rest for its GiftPanel, a component that FirstBuyWin uses too. Its winners come
 * later: the request goes through EventManager, whose reply handler calls RefreshWinnerData.
 * UniversalEventWin needs no reply and is complete after InitialData.
 */
#include "quests/events/event_detail_wins.h"

#include <fmt/format.h>
#include "engine/text_direction.h"
#include "foundation/texts.h"
#include "quests/events/event_manager.h"
#include "tables/reward_text.h"

namespace ostrevan {

COMPONENT(GiftPanel);
COMPONENT(AchievementWin);
COMPONENT(UniversalEventWin);

void GiftPanel::InitialData(int32_t diamonds, std::span<const LootUnit> others) {
    gem_title->SetText(Text(MB_TEXT::GEMS_TITLE));
    gem_label->SetText(fmt::format("+{}", diamonds));
    item_caption->SetText(Text(MB_TEXT::ALSO_REWARDS_BELOW));
    reward_root->SetRewards(others);
}

void AchievementWin::InitialData(const EventInfo& row, const ActivityStatus& status) {
    window_title->SetText(row.EventTitle);
    desc_label->SetText(row.EventDesc);

    int32_t diamonds = 0;
    std::vector<LootUnit> others;
    for (const LootUnit& reward : ParseRewardsByTypeID(EventManager::GetServerEventInfo(row.ExcelID).RewardStr)) {
        if (reward.nType1 == LOOT_TYPE::DIAMOND) {
            diamonds = reward.nNum3;
        } else {
            others.push_back(reward);
        }
    }
    gift->InitialData(diamonds, others);

    winner_title->SetText(Text(MB_TEXT::WINNER_TITLE));
    winner_label->SetText(status.IsRunning() ? Text(MB_TEXT::EVENT_IN_PROGRESS) : "");
    // Winners are asked for only when the event is not running; until they arrive the label stays
    // blank.
    if (!status.IsRunning()) EventManager::instance().GetEventWinner(row.ExcelID);
}

// Reads winner_array, which EventManager has replaced just before this is called.
void AchievementWin::RefreshWinnerData() {
    std::string names;
    for (const ActivityChampion& winner : EventManager::instance().winner_array) {
        if (!names.empty()) names += ',';
        names += SetApart(winner.szName3);
    }
    winner_label->SetLiteral(names);
}

void UniversalEventWin::InitialData(const EventInfo& row) {
    window_title->SetText(row.EventTitle);
    banner->SetSprite(row.BgName);
    content_label->SetText(row.EventDesc);

    // The server's reward text takes precedence; the row's own counts only where that is empty.
    const std::string& tuned = EventManager::GetServerEventInfo(row.ExcelID).RewardStr;
    // Without a '*' the row's text is shown as words: "A rare chest" goes to the label, while
    // "5*100" leaves the label blank and is left to the reward rows.
    const bool in_words = tuned.empty() && row.EventReward.find('*') == std::string::npos;
    reward_label->SetText(in_words ? row.EventReward : "");
    reward_root->SetRewards(ParseRewardsByTypeID(tuned.empty() ? row.EventReward : tuned),
                            RewardRows::Amounts::kTimesInFull);
}

}  // namespace ostrevan
