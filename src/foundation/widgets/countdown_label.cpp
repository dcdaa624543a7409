/*
 * Runs countdowns as routines that wake once a second, report the seconds left and finish with an
 * end action. The label starts its routine under one fixed name, by which Stop finds it again.
 */
#include "foundation/widgets/countdown_label.h"

#include <algorithm>

#include "engine/clock.h"

namespace ostrevan {
namespace {

constexpr std::string_view kRoutine = "Countdown";

}  // namespace

COMPONENT(CountdownLabel);

uint32_t EndTimeIn(int64_t seconds) {
    return static_cast<uint32_t>(std::clamp<int64_t>(Clock::Now() + seconds, 0, UINT32_MAX));
}

std::string JobTimeText(int32_t left) { return left > 0 ? ZelCmn::GetFullTimeStrFromSec(left) : "00:00:00"; }

int32_t SecondsUntil(int64_t end) {
    return static_cast<int32_t>(std::clamp<int64_t>(end - Clock::Now(), 0, INT32_MAX));
}

Routine CountDown(int64_t end, std::function<void(int32_t left)> on_tick, std::function<void()> on_end,
                  CountdownEnd when) {
    int32_t left = SecondsUntil(end);
    Fire(on_tick, left);
    bool waited = false;
    while (left > 0) {
        co_await Seconds(1);
        waited = true;
        // Read from the clock again, not counted down, so a late wake-up skips a figure and the
        // countdown does not drift.
        left = SecondsUntil(end);
        Fire(on_tick, left);
    }
    // An end that had already passed skips the loop, so even kAtZero waits a second here before
    // the end action.
    if (when == CountdownEnd::kSecondAfterZero || !waited) co_await Seconds(1);
    Fire(on_end);
}

void CountdownLabel::Start(const Countdown& countdown) {
    // Captures a copy of the countdown, because the routine goes on after the caller's argument is
    // gone.
    const auto show = [this, countdown](int32_t left) {
        SetText(countdown.text(left));
        if (!countdown.bar) return;
        // With a total of 60 and 15 left the bar stands at 0.75; without a total it is full.
        countdown.bar->SetValue(countdown.total > 0 ? 1 - static_cast<float>(left) / static_cast<float>(countdown.total)
                                                    : 1);
    };
    StartRoutine(kRoutine, CountDown(countdown.end, show, countdown.on_end, countdown.end_when));
}

void CountdownLabel::Stop(std::string_view text) {
    StopRoutine(kRoutine);
    SetText(text);
}

}  // namespace ostrevan
