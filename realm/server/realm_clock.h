#pragma once

#include <chrono>
#include <functional>

#include "realm/core/timers.h"

namespace ostrevan::realm {

// The realm's time. It starts from the calendar and from then on follows only the time that really passes, so that
// setting the computer's clock, ahead or back, neither stops the realm nor throws it into another year.
class RealmClock {
public:
    using Calendar = std::function<UnixTime()>;
    // What has passed since a moment that nobody can set.
    using Elapsed = std::function<std::chrono::milliseconds()>;

    RealmClock(Calendar calendar, Elapsed elapsed);
    // The computer's: its calendar, and the time since it started, asleep or not.
    static RealmClock System();

    UnixTime operator()() const;

private:
    Elapsed elapsed_;
    UnixTime started_;  // by the calendar
    std::chrono::milliseconds elapsed_then_;
};

}  // namespace ostrevan::realm
