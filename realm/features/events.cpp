// The list of events, and the contest of the highest castles.

#include <algorithm>

#include "realm/core/feature.h"
#include "realm/features/rank_events.h"
#include "realm/features/social/mail.h"
#include "records/event_records.h"
#include "tables/reward_text.h"

namespace ostrevan::realm {
namespace {

// Held once for the realm, not for each lord, so the last winners can be shown to whoever asks.
struct MasterBuilders {
    std::vector<ActivityChampion> winners;
    UnixTime chosen = 0;  // every lord hears of the end at that second, and they are chosen once for all
};

ActivityStatusList GetStatuses(Lord& lord, const CTS_GAMECMD_ACTIVITY_GET_STATUS_T&) {
    using enum ActivityStatus::enum_rst;
    ActivityStatusList reply;
    for (const ServerEventInfo& row : CommonMB::ServerEventInfo_List) {
        if (row.ServerID != kServerId) continue;
        const EventId event{row.ExcelID};
        if (IsRunning(lord.realm, event)) {
            reply.units.push_back({row.ExcelID, activity_status_start, SecondsLeft(lord.realm, event)});
        } else {
            reply.units.push_back({row.ExcelID, activity_status_wait_start, SecondsToWait(lord.realm, event)});
        }
    }
    return reply;
}

ActivityChampionList GetWinners(Lord& lord, const CTS_GAMECMD_ACTIVITY_GET_CHAMPION_T& request) {
    // Only this event keeps a list of winners; a query about another is refused.
    if (EventId{request.nExcelID3} != EventId::Achievement) return Refuse(-1);
    return {{.nExcelID2 = request.nExcelID3}, lord.realm.State<MasterBuilders>().winners};
}

std::vector<ActivityChampion> HighestCastles(Realm& realm, size_t count) {
    std::vector<ActivityChampion> lords;
    for (const Lord* lord : realm.Lords()) lords.push_back({lord->id, lord->name, lord->BuildingLevel(kCastle)});
    // The sort is stable: castles of equal level keep the order in which the realm lists their
    // lords, and that decides a tie at the cut.
    std::ranges::stable_sort(lords, std::greater{}, &ActivityChampion::nLevel4);
    // Only ever shortens: with 2 lords and a count of 3, a bare resize would add a blank winner.
    lords.resize(std::min(lords.size(), count));
    return lords;
}

void OnEnded(Lord& lord, const EventEnded& deed) {
    if (deed.event != EventId::Achievement) return;
    const ServerEventInfo& tuning = TuningOf(deed.event);
    MasterBuilders& builders = lord.realm.State<MasterBuilders>();
    // The first lord to hear of the end chooses for all. If it comes at 9000, his call stores
    // 9000, and the calls that follow in that second find it equal and reuse the list.
    if (builders.chosen != lord.realm.Now() || builders.winners.empty()) {
        builders.winners = HighestCastles(lord.realm, tuning.EventNum);
        builders.chosen = lord.realm.Now();
    }
    const auto& winners = builders.winners;
    // The deed reaches winners and losers alike; the losers leave here without mail.
    if (std::ranges::find(winners, lord.id, &ActivityChampion::nAccountID1) == winners.end()) return;
    SendSystemMail(lord, "Master Builder", "Your castle is among the highest in the realm.",
                   ParseRewardsByTypeID(tuning.RewardStr));
}

const Feature kEvents("events", {GetStatuses, GetWinners, OnEnded});

}  // namespace
}  // namespace ostrevan::realm
