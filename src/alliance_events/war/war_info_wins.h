#pragma once

#include "alliance_events/war/alliance_war_manager.h"
#include "alliance_events/war/war_display.h"
#include "modes/ranking/rank_event_win.h"

namespace ostrevan {

// The war's rewards and ranks.
class AllianceWarRankWin : public RankEventWindow<AllianceWarRankWin, AllianceWarManager> {
public:
    static constexpr auto kPath = PrefabName::AllianceWarRankWin;

private:
    // Whoever opens it has the status already, whose reply would open it again.
    void AskStatus() override { InitialData(); }
    void ShowRanks(RankKind kind) override;
};

// The areas that the alliance is to hold in this round.
class AllianceWarQuestWin : public Window<AllianceWarQuestWin> {
public:
    static constexpr auto kPath = PrefabName::AllianceWarQuestWin;

    void InitialData();

private:
    OPERATIONS(InitialData);
    WIDGET(ScrollView, quest_grid);
    WIDGET(Template, quest_item);
    WIDGET(CountdownLabel, left_time_label);
    WIDGET(Label, medal_label);
    WIDGET(Label, title1_label);
    WIDGET(Label, title2_label);

    Renewal round_;
};

// The rules, and what the battlefield's marks mean.
class AllianceWarHelpWin : public Window<AllianceWarHelpWin> {
public:
    static constexpr auto kPath = PrefabName::AllianceWarHelpWin;

private:
    WIDGET(Label, alliance_occupy_label);
    WIDGET(Label, my_occupy_label);
    WIDGET(Label, quest_label);
    WIDGET(Label, desc_label);

    void OnCreated() override;
};

}  // namespace ostrevan
