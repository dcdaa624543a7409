#pragma once

#include <cstdint>
#include <vector>

#include "realm/features/tries.h"
#include "realm/fights.h"
#include "records/arena_records.h"

namespace ostrevan::realm {

// realm.State<ArenaLadder>(): everybody who has uploaded a defence, the best first.
struct ArenaLadder {
    std::vector<Lord*> lords;

    // From 1; 0 for a lord who is not on it.
    uint32_t RankOf(const Lord& lord) const;
};

// lord.State<Gladiator>().
struct Gladiator {
    Stacks mirror;          // a copy: the troops stay at home, and lose nothing
    Tries tries;            // its resets count the fights bought today
    TimerId cool_down = 0;  // a task, which the client names by the lord's id
    std::vector<ArenaCombatLog> logs;
};

// A deed, announced to the challenger.
struct ArenaFought {
    bool won = false;
    uint32_t rank = 0;  // afterwards
};

}  // namespace ostrevan::realm
