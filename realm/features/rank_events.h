#pragma once

// The calendar of all timed events, and the scores of those that rank. Every event runs for some days from the realm's
// founding, rests for half a day and begins anew; seeded lords enter each run with a score.
//
// Answered here: the rank pages of every event in tables/rank_events.h, and its status unless that has a record of its
// own (the dark knight, the alliance war). Loot of the kinds 9 to 14 is scored by itself, and prizes are mailed at the
// end.

#include "realm/core/realm.h"
#include "records/event_rank_records.h"
#include "tables/event_tables.h"

namespace ostrevan::realm {

bool IsRunning(Realm& realm, EventId event);
// Until it ends; 0 while it rests.
uint32_t SecondsLeft(Realm& realm, EventId event);
// Until it begins; 0 while it runs.
uint32_t SecondsToWait(Realm& realm, EventId event);
// Ends it now, as its timer would.
void EndEvent(Realm& realm, EventId event);
const ServerEventInfo& TuningOf(EventId event);

// In the running event, or else in the last.
uint32_t ScoreOf(const Lord& lord, EventId event);
uint32_t ScoreOf(Realm& realm, const Alliance& alliance, EventId event);
// Both do nothing while the event rests. A lord's score also counts for his alliance, except against the dark knight,
// where alliances rank by prosperity.
void AddScore(Lord& lord, EventId event, uint32_t amount);
void AddAllianceScore(Lord& lord, EventId event, uint32_t amount);
// As much of it as he has.
void TakeScore(Lord& lord, EventId event, uint32_t amount);

// Sorts them best first and numbers them.
std::vector<EventRankUnit> Ranked(std::vector<EventRankUnit> rows);

// Deeds, announced to every lord; the first not for the run that begins with the realm.
struct EventBegan {
    EventId event{};
};
struct EventEnded {
    EventId event{};
};

}  // namespace ostrevan::realm
