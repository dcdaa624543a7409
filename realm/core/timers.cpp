#include "realm/core/timers.h"

#include <algorithm>
#include <limits>

namespace ostrevan::realm {

TimerId Timers::After(Seconds delay, std::function<void()> action) { return Set(delay, {std::move(action)}); }

void Timers::Every(Seconds period, std::function<void()> action) {
    period = std::max<Seconds>(period, 1);
    Set(period, {.run = std::move(action), .period = period});
}

void Timers::Accrue(Seconds period, std::function<void(UnixTime first, uint32_t periods)> action) {
    period = std::max<Seconds>(period, 1);
    Set(period, {.accrue = std::move(action), .period = period});
}

TimerId Timers::Set(Seconds delay, Action action) {
    const TimerId timer = ++last_id_;
    const UnixTime due = Later(now_, delay);
    due_.emplace(timer, due);
    actions_.emplace(std::pair(due, timer), std::move(action));
    return timer;
}

UnixTime Timers::Later(UnixTime time, Seconds delay) {
    return time + std::min(delay, std::numeric_limits<UnixTime>::max() - time);
}

Seconds Timers::Left(TimerId timer) const {
    const auto found = due_.find(timer);
    return found == due_.end() ? 0 : Until(found->second);
}

bool Timers::Cancel(TimerId timer) {
    const auto entry = due_.extract(timer);
    if (!entry) return false;
    actions_.erase({entry.mapped(), timer});
    return true;
}

bool Timers::Shorten(TimerId timer, Seconds by) {
    const auto found = due_.find(timer);
    if (found == due_.end()) return false;
    auto action = actions_.extract({found->second, timer});
    found->second -= std::min(by, Until(found->second));
    action.key().first = found->second;
    actions_.insert(std::move(action));
    return true;
}

bool Timers::RunNext(UnixTime time) {
    time = std::max(time, now_);
    if (actions_.empty() || actions_.begin()->first.first > time) {
        now_ = time;
        return false;
    }
    auto action = actions_.extract(actions_.begin());
    auto due = due_.extract(action.key().second);
    UnixTime ran = action.key().first;
    if (action.mapped().accrue) {
        // One that caught up may be behind another that did. Those caught up with take the ids that they would have
        // taken one by one.
        const uint32_t more = PeriodsToCatchUp(ran, time, action.mapped().period);
        const UnixTime first = ran;
        ran += more * action.mapped().period;
        now_ = std::max(now_, ran);
        last_id_ += more;
        action.mapped().accrue(first, 1 + more);
    } else {
        now_ = ran;
        action.mapped().run();
    }
    // A periodic one comes back under a new id, set after it has run, in the nodes it had: the realm runs them for
    // every minute of its life, again at each start.
    if (const Seconds period = action.mapped().period) {
        const TimerId timer = ++last_id_;
        due.key() = timer;
        due.mapped() = Later(ran, period);
        action.key() = {due.mapped(), timer};
        due_.insert(std::move(due));
        actions_.insert(std::move(action));
    }
    return true;
}

// The further periods after `first` that are due by `time` and before anything that does not catch up.
uint32_t Timers::PeriodsToCatchUp(UnixTime first, UnixTime time, Seconds period) const {
    const auto other = std::ranges::find_if(actions_, [](const auto& entry) { return !entry.second.accrue; });
    if (other != actions_.end()) {
        if (other->first.first <= first) return 0;
        time = std::min(time, other->first.first - 1);
    }
    return time > first ? (time - first) / period : 0;
}

}  // namespace ostrevan::realm
