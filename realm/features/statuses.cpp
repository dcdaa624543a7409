// Timed protections and boosts. No status holds for the whole realm.

#include <map>

#include "realm/core/feature.h"
#include "realm/features/bonuses.h"
#include "realm/features/items.h"
#include "realm/features/marches/marches.h"
#include "realm/features/rank_events.h"
#include "realm/features/world_map.h"
#include "realm/fights.h"
#include "records/status_records.h"
#include "tables/item_tables.h"

namespace ostrevan::realm {
namespace {

using namespace STATUS_DETAIL_TYPE;

// A status holds exactly as long as it has an entry here, so each kind runs at most once.
struct Statuses {
    std::map<uint32_t, TimerId> running;  // by kind
};

// Answers with the seconds that were left.
Seconds End(Lord& lord, uint32_t status) {
    // Takes the entry out before anything is pushed. A status that is not running gives 0 and
    // sends no message.
    const auto ended = lord.State<Statuses>().running.extract(status);
    if (!ended) return 0;
    const Seconds left = lord.realm.Left(ended.mapped());
    lord.realm.Cancel(ended.mapped());
    lord.Push(GAME_MSG::GAMECMD_STATUS_TE, STC_GAMECMD_STATUS_TE_T{ended.mapped(), status});
    return left;
}

void OnGranted(Lord& lord, const StatusGranted& deed) {
    // Ending the old run first carries its time over, so 600 seconds left and 3600 granted make
    // 4200. It also cancels the old timer, which would otherwise end the new run early.
    const Seconds seconds = End(lord, deed.status) + deed.seconds;
    // The kind is copied because the deed does not last until the timer fires. The lord is held by
    // reference and must outlive the timer.
    const TimerId timer = lord.realm.After(seconds, [&lord, status = deed.status] { End(lord, status); });
    lord.State<Statuses>().running[deed.status] = timer;
    lord.Push(GAME_MSG::GAMECMD_NEW_STATUS,
              NewStatuses{.units = {{timer, deed.status, static_cast<uint32_t>(seconds)}}});
}

StatusList GetStatuses(Lord& lord, const CTS_GAMECMD_GET_STATUS_T&) {
    StatusList reply;
    for (const auto& [status, timer] : lord.State<Statuses>().running) {
        reply.units.push_back({timer, status, static_cast<uint32_t>(lord.realm.Left(timer))});
    }
    return reply;
}

SystemStatusList GetRealmStatuses(Lord& lord, const CTS_GAMECMD_GET_SYSTEM_STATUS_T&) {
    constexpr EventId kFestival = EventId::ProductionBoost;
    // The festival is an event of the realm, not a lord's status, and goes out under its event
    // number.
    if (!IsRunning(lord.realm, kFestival)) return {};
    return {.units = {{static_cast<uint32_t>(kFestival), static_cast<int32_t>(SecondsLeft(lord.realm, kFestival))}}};
}

void OnRateAsked(Lord& lord, const StatusRateAsked& question) {
    if (!lord.State<Statuses>().running.contains(question.status)) return;
    // Adds to the rate, so that other answers to the same question are kept.
    question.rate += ZelCmn::GetStatusInfo(question.status).Effect;
}

void OnMustering(Lord& lord, const Mustering& deed) {
    deed.bonus.Add(PropertyType::ATK, StatusRate(lord, ATK_BOOST));
    deed.bonus.Add(PropertyType::DEF, StatusRate(lord, DEF_BOOST));
}

void OnCitySeen(Lord& lord, const CitySeen& deed) {
    deed.card.bProtected8 = lord.State<Statuses>().running.contains(PROTECTION);
}

// Going to war costs him whatever protection is left. Without any, End does nothing.
void OnWarWaged(Lord& lord, const WarWaged&) { End(lord, PROTECTION); }

const Feature kStatuses("statuses",
                        {OnGranted, GetStatuses, GetRealmStatuses, OnRateAsked, OnMustering, OnCitySeen, OnWarWaged});

}  // namespace
}  // namespace ostrevan::realm
