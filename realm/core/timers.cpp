#include "realm/core/timers.h"

#include <algorithm>
#include <limits>

namespace ostrevan::realm {

TimerId Timers::After(Seconds delay, std::function<void()> action) { return Set(delay, {std::move(action)}); }

void Timers::Every(Seconds period, std::function<void()> action) {
    period = std::max<Seconds>(period, 1);
    Set(period, {std::move(action), period});
}

TimerId Timers::Set(Seconds delay, Action action) {
    const TimerId timer = ++last_id_;
    const UnixTime due = DueIn(delay);
    due_.emplace(timer, due);
    actions_.emplace(std::pair(due, timer), std::move(action));
    return timer;
}

UnixTime Timers::DueIn(Seconds delay) const {
    return now_ + std::min(delay, std::numeric_limits<UnixTime>::max() - now_);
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
    now_ = action.key().first;
    auto due = due_.extract(action.key().second);
    action.mapped().run();
    // A periodic one comes back under a new id, set after it has run, in the nodes it had: the realm runs them for
    // every minute of its life, again at each start.
    if (const Seconds period = action.mapped().period) {
        const TimerId timer = ++last_id_;
        due.key() = timer;
        due.mapped() = DueIn(period);
        action.key() = {due.mapped(), timer};
        due_.insert(std::move(due));
        actions_.insert(std::move(action));
    }
    return true;
}

}  // namespace ostrevan::realm
