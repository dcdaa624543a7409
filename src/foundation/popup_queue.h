#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/singleton.h"

namespace ostrevan {

// The pop-ups that come by themselves, at login or when the realm sends news, open one at a time: each waits until
// the one before it has closed and the loading overlay is down, and none opens while the login is being followed up
// or while the guide leads a newcomer. None is lost: a held one opens when its turn comes.
class PopupQueue : public Singleton<PopupQueue> {
public:
    // The order in which the waiting ones open.
    enum class Turn : uint8_t { Events, LoginReward, Invitation, Announcement };
    enum class Reason : uint8_t { Login, Guide, kCount };

    // Opens the pop-up now or when its turn comes. `open` opens it and returns its window, or null when it has nothing
    // to show by then. A newer offer of a waiting turn takes its place; the open pop-up of that turn takes it at once.
    void Offer(Turn turn, std::function<Object*()> open);
    void Hold(Reason reason, bool held);

private:
    struct Offered {
        Turn turn;
        std::function<Object*()> open;
    };

    void OnCreated() override;
    // Opens the next that waits, if nothing stands in its way. Each is opened as the one before closes, not a frame
    // later, so that closing one and meeting the next is a single step for the player.
    void OpenNext();

    std::vector<Offered> waiting_;
    std::bitset<static_cast<size_t>(Reason::kCount)> holds_;
    Handle<Object> shown_;
    Turn shown_turn_ = Turn::Events;
};

}  // namespace ostrevan
