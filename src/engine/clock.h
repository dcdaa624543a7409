#pragma once

#include <cstdint>
#include <functional>

namespace ostrevan::Clock {

// Calendar time, in Unix seconds: what end times are measured in.
int64_t Now();
// Replaces the system's calendar; an empty function brings it back.
void SetCalendar(std::function<int64_t()> calendar);

// Frame time, in seconds: what routines and tweens run on. It moves only when the stage runs a frame.
double FrameTime();
float FrameDelta();
uint64_t FrameCount();
void AdvanceFrame(float seconds);

}  // namespace ostrevan::Clock
