/*
 * Fits the shared ranking event to the arena. The manager supplies the event's ID and window name,
 * and the window fills in the details, the caption for a running event and the way prize amounts
 * are written.
 */
#pragma once

#include "foundation/prefab_name.h"
#include "modes/ranking/rank_event_win.h"

namespace ostrevan {

// The event in which lords score by their place in the arena.
class ArenaEventManager : public Singleton<ArenaEventManager, RankEvent> {
public:
    EventId id() const override { return EventId::Arena; }
    // Names the same prefab as ArenaEventWin::kPath; change both together.
    const char* window() const override { return PrefabName::ArenaEventWin; }
};

class ArenaEventWin : public RankEventWindow<ArenaEventWin, ArenaEventManager> {
public:
    static constexpr auto kPath = PrefabName::ArenaEventWin;

private:
    WIDGET(EventStatusPanel, status);
    WIDGET(Label, score_desc);

    void ShowDetails() override;
    MB_TEXT RunningCaption() const override { return MB_TEXT::EVENT_ARENA_CURRENT_RANK; }
    RewardRows::Amounts PrizeAmounts() const override { return RewardRows::Amounts::kPlusDiamondsInFull; }
};

}  // namespace ostrevan
