#pragma once

#include "modes/ranking/rank_event.h"

namespace ostrevan {

// The event in which growing earns development points, which are its score.
class RiseofEmpireManager : public Singleton<RiseofEmpireManager, RankEvent> {
public:
    EventId id() const override { return EventId::RiseofEmpire; }
    const char* window() const override;

    // For the window or, without `show`, to learn at login whether the event runs.
    void GetStatus(bool show);
    void GetStatusRst(const EventScoreReply& reply);
    void BeginNotify() { start_event = true; }
    void EndNotify() { start_event = false; }

    // Whether other windows show the points that an action would earn.
    bool start_event = false;

private:
    bool show_win = false;
};

}  // namespace ostrevan
