#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace ostrevan::realm {

using UnixTime = uint32_t;
using Seconds = uint32_t;
inline constexpr Seconds kDay = 24 * 60 * 60;

// Never 0, and never used twice: fit to be sent as an event id.
using TimerId = uint64_t;

// The realm's time, and what is due when. An action sees `Now()` as the second it was due, however late it runs, so
// a replay gives the same results.
class Timers {
public:
    explicit Timers(UnixTime now) : now_(now) {}

    UnixTime Now() const { return now_; }
    // 0 once `time` has passed.
    Seconds Until(UnixTime time) const { return time > now_ ? time - now_ : 0; }

    // Actions due at the same second run in the order in which they were set.
    TimerId After(Seconds delay, std::function<void()> action);
    // Runs `action` once every `period` from now on, for good.
    void Every(Seconds period, std::function<void()> action);
    // The same for an action that can catch up: it is told the first of the periods that came due in a row, before
    // anything but other such actions, and how many. These actions must neither read what another of them changes nor
    // depend on `Now()`, as they may run in any order among themselves.
    void Accrue(Seconds period, std::function<void(UnixTime first, uint32_t periods)> action);

    bool IsRunning(TimerId timer) const { return due_.contains(timer); }
    // 0 for a timer that is not running.
    Seconds Left(TimerId timer) const;
    // Both return whether the timer was running. One shortened to nothing fires right after the current reply.
    bool Cancel(TimerId timer);
    bool Shorten(TimerId timer, Seconds by);

    // Runs the first action that is due by `time`. If there is none, moves on to `time` and returns false.
    bool RunNext(UnixTime time);

private:
    struct Action {
        std::function<void()> run;
        std::function<void(UnixTime first, uint32_t periods)> accrue;  // instead of `run`
        Seconds period = 0;                                            // 0 for one that runs once
    };

    TimerId Set(Seconds delay, Action action);
    static UnixTime Later(UnixTime time, Seconds delay);
    uint32_t PeriodsToCatchUp(UnixTime first, UnixTime time, Seconds period) const;

    UnixTime now_;
    TimerId last_id_ = 0;
    std::map<TimerId, UnixTime> due_;
    std::map<std::pair<UnixTime, TimerId>, Action> actions_;
};

}  // namespace ostrevan::realm
