#include "foundation/popup_queue.h"

#include <algorithm>
#include <utility>

#include "connection/loading_manager.h"
#include "engine/window.h"

namespace ostrevan {
namespace {

// How often a pop-up that waits for the loading overlay looks again.
constexpr float kLookAgainSeconds = 0.25f;
constexpr auto kLookAgain = "LookAgain";

}  // namespace

COMPONENT(PopupQueue);

void PopupQueue::OnCreated() {
    WindowClosed().Subscribe(this, [this](Object& closed) {
        if (shown_.Is(&closed) || !shown_) OpenNext();
    });
}

void PopupQueue::Offer(Turn turn, std::function<Object*()> open) {
    if (shown_ && shown_turn_ == turn) {
        open();
        return;
    }
    const auto same = std::ranges::find(waiting_, turn, &Offered::turn);
    if (same != waiting_.end()) {
        same->open = std::move(open);
    } else {
        waiting_.push_back({turn, std::move(open)});
    }
    OpenNext();
}

void PopupQueue::Hold(Reason reason, bool held) {
    holds_.set(static_cast<size_t>(reason), held);
    if (!held) OpenNext();
}

void PopupQueue::OpenNext() {
    while (!waiting_.empty() && !shown_ && holds_.none()) {
        // Replies are still awaited behind the overlay; one of them may bring what comes first.
        if (LoadingManager::instance().IsShown())
            return After(
                kLookAgainSeconds, [this] { OpenNext(); }, kLookAgain);
        const auto first = std::ranges::min_element(waiting_, {}, &Offered::turn);
        Offered next = std::move(*first);
        waiting_.erase(first);
        shown_ = next.open();
        shown_turn_ = next.turn;
    }
}

}  // namespace ostrevan
