#pragma once

#include <cstdint>
#include <map>

#include "realm/core/timers.h"

namespace ostrevan::realm {

// The force of the troops that a lord has killed, in all and in each week that he killed any.
struct Kills {
    uint64_t total = 0;
    std::map<UnixTime, uint64_t> by_week;
};

// A question to the victor path: how many stars has this lord earned?
struct StarsAsked {
    uint32_t& stars;
};

}  // namespace ostrevan::realm
