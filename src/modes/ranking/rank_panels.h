#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/ui/widgets.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/pager.h"
#include "foundation/widgets/reward_rows.h"
#include "modes/ranking/rank_event.h"
#include "tables/description_tables.h"

// The pieces of the timed events' windows. Their layouts are in Prefab/Ranking.
namespace ostrevan {

// "Ranking/Status": the event's emblem and rules, the player's score and the time left.
class EventStatusPanel : public Component {
public:
    // `on_end` follows the countdown's end, unless the event is over already.
    void InitialData(int64_t endtime, uint32_t score, std::function<void()> on_end = {});
    void SetRules(const EventDescriptions& descriptions);

private:
    WIDGET(Label, rule_desc);
    WIDGET(Object, status_obj);
    WIDGET(Label, score_label);
    WIDGET(CountdownLabel, left_time);
    WIDGET(Label, event_end_desc);
};

// "Ranking/Row": a lord or an alliance in a rank list.
class EventRankItem : public Component {
public:
    void InitialData(const EventRankUnit& unit);

private:
    WIDGET(Sprite, medal_icon);
    WIDGET(Label, rank_label);
    WIDGET(Label, name_label);
    WIDGET(Label, second_name_label);
    WIDGET(Label, score_label);
};

// "Ranking/Board": a page of ranks above the player's own row and the pager.
class RankBoard : public Component {
public:
    // `own_score` is shown for a player who has no place in the list.
    void InitialData(const RankList& list, RankKind kind, uint32_t own_score);
    void SetCaption(std::string_view caption) { rank_desc->SetText(caption); }
    Pager& pages() const { return *pager; }

private:
    WIDGET(Label, name_title);
    WIDGET(Label, second_name_title);
    WIDGET(ScrollView, rank_panel);
    WIDGET(Template, rank_item);
    WIDGET(Object, empty_note);
    WIDGET(EventRankItem, my_rank);
    WIDGET(Label, rank_desc);
    WIDGET(Pager, pager);
};

// "Ranking/Rewards": what each band of ranks wins.
class RankRewardPanel : public Component {
public:
    void InitialData(std::span<const RankReward> rewards, RewardRows::Amounts amounts);

private:
    WIDGET(ScrollView, reward_panel);
    WIDGET(Template, reward_line);
};

// "Ranking/Achievements": the rewards for reaching scores, under a bar with a mark for each.
class AchievePanel : public Component {
public:
    void InitialData(uint32_t reward_set, uint32_t score);

private:
    WIDGET(ProgressBar, point_progress);
    WIDGET(Widget, arrow_obj);
    WIDGET(Template, arrow_item);
    WIDGET(ScrollView, achieve_reward_grid);
    WIDGET(Template, achieve_reward_item);
};

}  // namespace ostrevan
