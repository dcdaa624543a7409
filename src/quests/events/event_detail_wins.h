#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/reward_rows.h"
#include "records/event_records.h"
#include "tables/event_tables.h"

namespace ostrevan {

// "Event/Gift": some diamonds, and the things that come with them.
class GiftPanel : public Component {
public:
    void InitialData(int32_t diamonds, std::span<const LootUnit> others);

private:
    WIDGET(Label, gem_title);
    WIDGET(Label, gem_label);
    WIDGET(Label, item_caption);
    WIDGET(RewardRows, reward_root);
};

// A contest: its prize and, once it is over, its winners.
class AchievementWin : public Window<AchievementWin> {
public:
    static constexpr auto kPath = PrefabName::AchievementWin;

    void InitialData(const EventInfo& row, const ActivityStatus& status);

private:
    OPERATIONS(RefreshWinnerData);
    WIDGET(Label, window_title);
    WIDGET(Label, desc_label);
    WIDGET(GiftPanel, gift);
    WIDGET(Label, winner_title);
    WIDGET(Label, winner_label);

    void RefreshWinnerData();
};

// An event that is only announced, with what it brings.
class UniversalEventWin : public Window<UniversalEventWin> {
public:
    static constexpr auto kPath = PrefabName::UniversalEventWin;

    void InitialData(const EventInfo& row);

private:
    WIDGET(Label, window_title);
    WIDGET(Sprite, banner);
    WIDGET(Label, content_label);
    WIDGET(Label, reward_label);
    WIDGET(RewardRows, reward_root);
};

}  // namespace ostrevan
