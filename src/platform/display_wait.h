#pragma once

#include <SDL.h>

#include <chrono>

namespace ostrevan::platform {

// Tells, without asking SDL to read the display, whether anything may have come for the window: reading it costs
// several calls to the system on every frame, and at rest nothing comes for seconds. Where the display is not one it
// knows how to watch, everything may always have come.
class DisplayWait {
public:
    using Clock = std::chrono::steady_clock;

    explicit DisplayWait(SDL_Window* window);

    // Waits until `until`, or less where something may have come for the window: false when nothing did.
    bool Await(Clock::time_point until);
    // Whether the events are worth reading before the next frame: something may have come since the last wait that
    // ended with nothing, or the player typed lately.
    bool MayHaveCome() const;
    // The events have just been read; `typed` where the player typed in them.
    void Read(bool typed);

private:
    bool Queued() const;
    bool ReadLongAgo() const;

    void* display_ = nullptr;
    int connection_ = -1;
    bool quiet_ = false;
    Clock::time_point read_at_;
    Clock::time_point typed_at_;
};

}  // namespace ostrevan::platform
