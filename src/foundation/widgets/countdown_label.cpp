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

Routine CountDown(int64_t end, std::function<void(int32_t left)> on_tick, std::function<void()> on_end) {
    int32_t left = SecondsUntil(end);
    Fire(on_tick, left);
    do {
        co_await Seconds(1);
        left = SecondsUntil(end);
        Fire(on_tick, left);
    } while (left > 0);
    Fire(on_end);
}

void CountdownLabel::Start(const Countdown& countdown) {
    const auto show = [this, countdown](int32_t left) {
        SetText(countdown.text(left));
        if (!countdown.bar) return;
        countdown.bar->SetValue(countdown.total > 0 ? 1 - static_cast<float>(left) / static_cast<float>(countdown.total)
                                                    : 1);
    };
    StartRoutine(kRoutine, CountDown(countdown.end, show, countdown.on_end));
}

void CountdownLabel::Stop(std::string_view text) {
    StopRoutine(kRoutine);
    SetText(text);
}

}  // namespace ostrevan
