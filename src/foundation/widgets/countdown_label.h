#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "foundation/formats.h"

namespace ostrevan {

// The seconds until a time of the calendar; 0 once it has passed.
int32_t SecondsUntil(int64_t end);
// The time of the calendar that many seconds from now, in the width of a record's field.
uint32_t EndTimeIn(int64_t seconds);
// The text of a job's countdown, which stands at "00:00:00" until the server ends the job.
std::string JobTimeText(int32_t left);

// When the end action comes: a second after the tick that shows 0, so that 0 stands for a second as every other
// value does, or on that tick itself, for a countdown whose end takes the 0 away at once.
enum class CountdownEnd { kSecondAfterZero, kAtZero };

// Tells `on_tick` the seconds left, now and then once a second down to 0, and calls `on_end`. That is never sooner
// than a second from now, so an end action that asks the server and starts over cannot spin.
Routine CountDown(int64_t end, std::function<void(int32_t left)> on_tick, std::function<void()> on_end = {},
                  CountdownEnd when = CountdownEnd::kSecondAfterZero);

struct Countdown {
    int64_t end = 0;
    // Called for every tick, so it may also update what else depends on the time left.
    std::function<std::string(int32_t left)> text = ZelCmn::GetFullTimeStrFromSec;
    // A bar that fills as the `total` seconds pass.
    Handle<ProgressBar> bar{};
    int64_t total = 0;
    std::function<void()> on_end{};
    CountdownEnd end_when = CountdownEnd::kSecondAfterZero;
};

// A label that counts down: <label id="time_label" component="CountdownLabel"/>.
class CountdownLabel : public Label {
public:
    // In place of any earlier countdown: time_label->Start({.end = end_time, .on_end = [this] { Refresh(); }}).
    void Start(const Countdown& countdown);
    // Leaves this text, and calls no end action.
    void Stop(std::string_view text = {});
};

}  // namespace ostrevan
