#pragma once

#include <span>

#include "records/game_msg.h"
#include "tables/event_tables.h"

namespace ostrevan {

// The command numbers of one event that has rank lists. The "last" lists are those of its latest finished run.
struct RankEventCommands {
    EventId event{};
    GAME_MSG status{};
    GAME_MSG personal{};
    GAME_MSG personal_last{};
    GAME_MSG alliance{};
    GAME_MSG alliance_last{};

    bool RanksAlliances() const { return alliance != GAME_MSG{}; }
};

std::span<const RankEventCommands> RankEvents();
// Without any number for an event that has no ranks.
RankEventCommands CommandsOf(EventId event);

// The championship score that a lord loses when his city is occupied.
uint32_t OccupationPenalty(const ServerEventInfo& championship);

}  // namespace ostrevan
