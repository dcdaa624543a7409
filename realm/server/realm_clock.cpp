/*
 * Reads the calendar once and from then on adds the whole seconds measured by a second source,
 * which changes to the calendar do not touch.
 */
#include "realm/server/realm_clock.h"

#include <time.h>

#include <algorithm>
#include <limits>

namespace ostrevan::realm {

// The member elapsed_ is declared first, so it is ready when elapsed_then_ calls it.
RealmClock::RealmClock(Calendar calendar, Elapsed elapsed)
    : elapsed_(std::move(elapsed)), started_(calendar()), elapsed_then_(elapsed_()) {}

RealmClock RealmClock::System() {
    const auto calendar = [] {
        return static_cast<UnixTime>(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
    };
    const auto elapsed = [] {
        timespec time{};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return std::chrono::seconds(time.tv_sec) +
               std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(time.tv_nsec));
    };
    return {calendar, elapsed};
}

UnixTime RealmClock::operator()() const {
    const auto passed = std::chrono::duration_cast<std::chrono::seconds>(elapsed_() - elapsed_then_).count();
    // With 5000 ms elapsed at the start and 7900 ms now, 2 whole seconds have passed and 1000
    // becomes 1002. The sum is bounded in 64 bits, so it cannot wrap in UnixTime.
    return static_cast<UnixTime>(
        std::clamp<int64_t>(started_ + passed, started_, std::numeric_limits<UnixTime>::max()));
}

}  // namespace ostrevan::realm
