#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace ostrevan {

// An event with listeners. A subscription ends with its owner, and an owner has at most one.
template <class... Args>
class Signal {
public:
    void Subscribe(Tracked* owner, std::function<void(Args...)> callback) {
        Unsubscribe(owner);
        listeners_.push_back({owner, std::move(callback)});
    }

    void Unsubscribe(const Tracked* owner) {
        std::erase_if(listeners_, [owner](const Listener& each) { return !each.owner || each.owner.Is(owner); });
    }

    void operator()(Args... args) const {
        // A copy, since a listener may subscribe, unsubscribe or destroy another.
        for (const Listener& each : std::vector(listeners_)) {
            if (each.owner) each.callback(args...);
        }
    }

private:
    struct Listener {
        HandleBase owner;
        std::function<void(Args...)> callback;
    };

    std::vector<Listener> listeners_;
};

}  // namespace ostrevan
