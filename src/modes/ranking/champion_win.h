#pragma once

#include "foundation/prefab_name.h"
#include "modes/ranking/rank_event_win.h"

namespace ostrevan {

// The championship, in which lords and alliances score by the troops that they defeat.
class ChampionManager : public Singleton<ChampionManager, RankEvent> {
public:
    EventId id() const override { return EventId::Championship; }
    const char* window() const override { return PrefabName::ChampionWin; }
};

class ChampionWin : public RankEventWindow<ChampionWin, ChampionManager> {
public:
    static constexpr auto kPath = PrefabName::ChampionWin;

private:
    OPERATIONS(OpenChampionHelp);
    WIDGET(EventStatusPanel, status);
    WIDGET(Label, score_desc);
    WIDGET(ScrollView, score_panel);
    WIDGET(Template, score_item);

    void ShowDetails() override;
    void OpenChampionHelp();
};

}  // namespace ostrevan
