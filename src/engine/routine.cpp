#include "engine/routine.h"

#include <utility>

#include "engine/clock.h"

namespace ostrevan {
namespace {

// Ten frames of a tenth of a second should be a second, though their sum falls a hair short of one.
constexpr double kTolerance = 1e-5;

uint64_t resumptions = 0;
uint64_t moves = 0;
bool resumed_quietly = false;
bool resumed_for_the_look = false;

// Waits for the next frame in which the condition holds.
struct Condition : std::suspend_always {
    std::function<bool()> holds;

    void await_suspend(Routine::Frame caller) {
        caller.promise().wake_frame = Clock::FrameCount() + 1;
        caller.promise().wake_time = Clock::FrameTime();
        caller.promise().condition = std::move(holds);
    }
};

}  // namespace

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

bool Routine::Step() {
    if (frame_.done()) return true;
    promise_type& wait = frame_.promise();
    if (Clock::FrameCount() < wait.wake_frame || Clock::FrameTime() + kTolerance < wait.wake_time) return false;
    if (wait.condition && !wait.condition()) return false;
    wait.condition = nullptr;
    ++resumptions;
    // A routine that another one runs says for itself whether it changed anything.
    const bool outer_quiet = std::exchange(resumed_quietly, false);
    const bool outer_look = std::exchange(resumed_for_the_look, false);
    frame_.resume();
    if (std::exchange(resumed_quietly, outer_quiet))
        --resumptions;
    else if (!resumed_for_the_look)
        ++moves;
    resumed_for_the_look = outer_look;
    return frame_.done();
}

void Routine::await_suspend(Frame caller) {
    caller.promise().condition = [this] { return Step(); };
}

void Seconds::await_suspend(Routine::Frame caller) const {
    caller.promise().wake_frame = Clock::FrameCount() + 1;
    caller.promise().wake_time = Clock::FrameTime() + seconds_;
}

uint64_t Routine::Resumptions() { return resumptions; }

uint64_t Routine::Moves() { return moves; }

void Routine::ChangedNothing() { resumed_quietly = true; }

void Routine::ChangedOnlyTheLook() { resumed_for_the_look = true; }

Routine Until(std::function<bool()> condition) {
    if (!condition()) co_await Condition{{}, std::move(condition)};
}

}  // namespace ostrevan
