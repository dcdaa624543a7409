#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "connection/routes.h"
#include "engine/singleton.h"
#include "records/event_rank_records.h"
#include "tables/rank_events.h"

namespace ostrevan {

enum class RankKind { kPersonal, kAlliance };

// The page of a rank list that came last.
struct RankList {
    std::vector<EventRankUnit> rows;
    EventRankUnit own;  // all zero unless the page began with it
    uint32_t total = 0;

    // False, and no change, for a refusal.
    bool Take(const EventRankPage& page, uint64_t own_id);
};

// The base of a timed event's manager: its score, its end and its rank lists. Every reply refreshes the event's window.
//
//     class ChampionManager : public Singleton<ChampionManager, RankEvent> {
//         EventId id() const override { return EventId::Championship; }
//         const char* window() const override { return PrefabName::ChampionWin; }
//     };
//     AddRankRoutes<ChampionManager>(routes, EventId::Championship);
//     routes.Add<ChampionManager>(GAMECMD_CHAMPIONSHIP_GET_STATUS, &ChampionManager::GetStatusRst);
class RankEvent : public Component {
public:
    virtual EventId id() const = 0;
    virtual const char* window() const = 0;
    // The windows of the event's targets, which each status tells of the event's end (`FollowEventEnd`). They ask for
    // the status too.
    virtual std::vector<std::string_view> target_windows() const { return {}; }

    // False when it could not be sent.
    bool GetStatus();
    // An event with a longer reply hides this one, and calls SetStatus and RefreshWindow itself.
    void GetStatusRst(const EventScoreReply& reply);
    // Of the running event or, once that is over, of the last one.
    void GetRank(RankKind kind, uint32_t page, uint32_t page_size);
    void GetPersonalRankRst(const EventRankPage& reply);
    void GetAllianceRankRst(const EventRankPage& reply);

    bool IsRunning() const;
    const RankList& ranks(RankKind kind) const { return kind == RankKind::kPersonal ? personal_ : alliance_; }
    // The event's row on the player's server.
    const ServerEventInfo& Tuning() const;

    uint32_t score = 0;  // or points, medals, grails
    int64_t endtime = 0;

protected:
    void SetStatus(uint32_t own_score, uint32_t seconds_left);
    void RefreshWindow() const;

private:
    RankList personal_;
    RankList alliance_;
};

// Routes the event's two or four rank lists.
template <class Manager>
void AddRankRoutes(Routes& routes, EventId event) {
    const RankEventCommands commands = CommandsOf(event);
    routes.Add<Manager>(commands.personal, &RankEvent::GetPersonalRankRst);
    routes.Add<Manager>(commands.personal_last, &RankEvent::GetPersonalRankRst);
    if (!commands.RanksAlliances()) return;
    routes.Add<Manager>(commands.alliance, &RankEvent::GetAllianceRankRst);
    routes.Add<Manager>(commands.alliance_last, &RankEvent::GetAllianceRankRst);
}

}  // namespace ostrevan
