#include "engine/routine.h"

#include <utility>

#include "engine/clock.h"

namespace ostrevan {
namespace {

// Ten frames of a tenth of a second should be a second, though their sum falls a hair short of one.
constexpr double kTolerance = 1e-5;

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
    frame_.resume();
    return frame_.done();
}

void Routine::await_suspend(Frame caller) {
    caller.promise().condition = [this] { return Step(); };
}

void Seconds::await_suspend(Routine::Frame caller) const {
    caller.promise().wake_frame = Clock::FrameCount() + 1;
    caller.promise().wake_time = Clock::FrameTime() + seconds_;
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

}  // namespace ostrevan
