#include "realm/core/timers.h"

#include <algorithm>
#include <limits>

namespace ostrevan::realm {

TimerId Timers::After(Seconds delay, std::function<void()> action) {
    const TimerId timer = ++last_id_;
    const UnixTime due = now_ + std::min(delay, std::numeric_limits<UnixTime>::max() - now_);
    due_.emplace(timer, due);
    actions_.emplace(std::pair(due, timer), std::move(action));
    return timer;
}

void Timers::Every(Seconds period, std::function<void()> action) {
    After(std::max<Seconds>(period, 1), [this, period, action = std::move(action)]() mutable {
        action();
        Every(period, std::move(action));  // this one has run, and is not called again
    });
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
    const auto action = actions_.extract(actions_.begin());
    now_ = action.key().first;
    due_.erase(action.key().second);
    action.mapped()();
    return true;
}

}  // namespace ostrevan::realm
