/*
 * Draws the parts from which the timed events' windows are built: the status, a page of ranks, the
 * reward bands and the achievement bar. The windows hand in records and scores, and the lists are
 * built from a template with one row for each record. The panels keep no copy of the records, so a
 * change shows only when InitialData is called again.
 */
#include "modes/ranking/rank_panels.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/common_data.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "tables/reward_text.h"

namespace ostrevan {
namespace {

constexpr int32_t kRulesRow = 1;
constexpr uint32_t kMedalRanks = 3;

// Ranks 1 to 3 give event_medal1 to event_medal3. Rank 0, which callers pass for no single place,
// and ranks from 4 up give the transparent sprite, so a row that is filled again loses its old
// medal.
std::string MedalOf(uint32_t rank) {
    return rank >= 1 && rank <= kMedalRanks ? fmt::format("event_medal{}", rank) : "transparent";
}

// Stands in for the row that the server has none of.
EventRankUnit Unranked(RankKind kind, uint32_t own_score) {
    // The rank stays 0, so the row has no medal and reads "00". For an alliance own_score is not
    // used: its score stays 0 and its second name empty.
    const auto& player = CommonData::player_online_info;
    if (kind == RankKind::kAlliance) return {.szName5 = player.AllianceName};
    return {.nScore3 = own_score, .szName5 = player.CharName, .szSecondName7 = player.AllianceName};
}

class RankRewardLine : public Component {
public:
    void InitialData(const RankReward& reward, RewardRows::Amounts amounts) {
        // A band from 2 to 2 shows the second medal and "002". A band from 4 to 10 shows "4~10"
        // and passes 0 to MedalOf, which gives no medal.
        const bool single = reward.RankBegin == reward.RankEnd;
        medal_icon->SetSprite(MedalOf(single ? reward.RankBegin : 0));
        rank_label->SetText(single ? fmt::format("{:03}", reward.RankBegin)
                                   : fmt::format("{}~{}", reward.RankBegin, reward.RankEnd));
        rewards->SetRewards(ParseRewardsByTypeID(reward.RewardStr), amounts);
    }

private:
    WIDGET(Sprite, medal_icon);
    WIDGET(Label, rank_label);
    WIDGET(RewardRows, rewards);
};

class AchieveRewardItem : public Component {
public:
    void InitialData(const AchieveReward& reward, uint32_t score) {
        point_label->SetNumber(reward.Points);
        // Reaching the points exactly is enough: for 500 points, a score of 500 shows ok_icon and
        // 499 shows lock_icon.
        finish_icon->SetSprite(score >= reward.Points ? "ok_icon" : "lock_icon");
        reward_obj->SetRewards(ParseRewardsByTypeID(reward.RewardStr), RewardRows::Amounts::kPlusInFull);
    }

private:
    WIDGET(Label, point_label);
    WIDGET(Sprite, finish_icon);
    WIDGET(RewardRows, reward_obj);
};

}  // namespace

COMPONENT(EventStatusPanel);
COMPONENT(EventRankItem);
COMPONENT(RankBoard);
COMPONENT(RankRewardLine);
COMPONENT(RankRewardPanel);
COMPONENT(AchieveRewardItem);
COMPONENT(AchievePanel);

void EventStatusPanel::InitialData(int64_t endtime, uint32_t score, std::function<void()> on_end) {
    const bool running = SecondsUntil(endtime) > 0;
    status_obj->Show(running);
    event_end_desc->Show(!running);
    event_end_desc->SetText(Text(MB_TEXT::CHAMPION_EVENT_END));
    score_label->SetNumber(score);
    if (running) {
        left_time->Start({.end = endtime, .text = ZelCmn::GetTimeStrFromSec, .on_end = std::move(on_end)});
    } else {
        // The panel is filled again by later replies, so the label may still be counting towards
        // an end given before.
        left_time->Stop();
    }
}

void EventStatusPanel::SetRules(const EventDescriptions& descriptions) {
    if (const auto rules = descriptions.find(kRulesRow); rules != descriptions.end()) {
        rule_desc->SetText(rules->second.DescText);
    }
}

void EventRankItem::InitialData(const EventRankUnit& unit) {
    medal_icon->SetSprite(MedalOf(unit.nRank1));
    rank_label->SetText(fmt::format("{:02}", unit.nRank1));
    name_label->SetLiteral(unit.szName5);
    second_name_label->SetLiteral(unit.szSecondName7);
    score_label->SetNumber(unit.nScore3);
}

void RankBoard::InitialData(const RankList& list, RankKind kind, uint32_t own_score) {
    const bool personal = kind == RankKind::kPersonal;
    name_title->SetText(personal ? "Lord" : "Alliance");
    second_name_title->SetText(personal ? "Alliance" : "Leader");
    FillRows<EventRankItem>(*rank_panel, *rank_item, list.rows);
    rank_panel->ScrollToStart();
    empty_note->Show(list.rows.empty());

    // RankList::Take leaves the own row all zero when the page did not begin with it, so rank 0
    // means that a row has to be made up from the player's own data.
    const bool ranked = list.own.nRank1 != 0;
    // In the alliance list a player without an alliance has nothing to show, so the row is hidden
    // unless the list gave one. In the personal list it is always shown.
    my_rank->Show(ranked || personal || CommonData::player_online_info.AllianceID != 0);
    my_rank->InitialData(ranked ? list.own : Unranked(kind, own_score));
    pager->SetTotal(list.total);
}

void RankRewardPanel::InitialData(std::span<const RankReward> rewards, RewardRows::Amounts amounts) {
    // The lambda carries the amounts along, because a line needs them besides its record.
    FillRows<RankRewardLine>(
        *reward_panel, *reward_line, rewards,
        [amounts](RankRewardLine& line, const RankReward& reward) { line.InitialData(reward, amounts); });
    reward_panel->ScrollToStart();
}

void AchievePanel::InitialData(uint32_t reward_set, uint32_t score) {
    const std::vector<AchieveReward> rewards = ZelCmn::GetAchieveRewardList(reward_set);
    FillRows<AchieveRewardItem>(
        *achieve_reward_grid, *achieve_reward_item, rewards,
        [score](AchieveRewardItem& row, const auto& reward) { row.InitialData(reward, score); });

    // The last reward's points set the full length of the bar, which relies on the table being in
    // rising order. A reward above the last one would have its mark held at the bar's end by the
    // min below.
    const uint32_t top = rewards.empty() ? 0 : rewards.back().Points;
    point_progress->SetRatio(score, top);
    // The old marks go before the early return, so an empty reward set leaves a bare bar. The
    // return also keeps a top of 0 out of the division below.
    arrow_obj->Clear();
    if (top == 0) return;
    // The marks are placed by the bar's width, so the layout is brought up to date before the
    // width is read.
    arrow_obj->Reflow();
    const float length = arrow_obj->object().size.x;
    FillRows<Object>(*arrow_obj, *arrow_item, rewards, [&](Object& mark, const AchieveReward& reward) {
        const float part = std::min(1.f, static_cast<float>(reward.Points) / static_cast<float>(top));
        mark.FindInside("points")->Get<Label>()->SetText(ZelCmn::GetNumStr(reward.Points));
        // Offsets run from minus half to plus half the length. With a top of 1000 and a length of
        // 400, the mark for 250 points goes to -100 and the one for 1000 to 200.
        mark.Get<Widget>()->MoveTo({(part - 0.5f) * length, 0});
    });
}

}  // namespace ostrevan
