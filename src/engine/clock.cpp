/*
 * Keeps two separate times in file-level variables: a calendar that a function can replace, and a
 * frame time that moves only by the step given to AdvanceFrame.
 */
#include "engine/clock.h"

#include <ctime>
#include <utility>

namespace ostrevan::Clock {
namespace {

std::function<int64_t()> injected_calendar;
double frame_time = 0;
float frame_delta = 0;
uint64_t frame_count = 0;

}  // namespace

int64_t Now() { return injected_calendar ? injected_calendar() : std::time(nullptr); }
void SetCalendar(std::function<int64_t()> calendar) { injected_calendar = std::move(calendar); }

double FrameTime() { return frame_time; }
float FrameDelta() { return frame_delta; }
uint64_t FrameCount() { return frame_count; }

void AdvanceFrame(float seconds) {
    // After steps of 0.5 and 0.25 the delta is 0.25 and the time 0.75.
    frame_delta = seconds;
    frame_time += seconds;
    ++frame_count;
}

}  // namespace ostrevan::Clock
