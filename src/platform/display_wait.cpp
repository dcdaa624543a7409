#include "platform/display_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace ostrevan::platform {
namespace {

using namespace std::chrono_literals;

// SDL hears of a few things only when it reads: a signal to quit that came while the game was busy, an event pushed
// from another thread. They are read at least this often.
constexpr auto kLongestUnread = 500ms;
// A word composed in an input method comes by another way than the keys that made it, soon after them: for a while
// after the player typed, the events are read in every frame.
constexpr auto kTypingFor = 2s;

}  // namespace

DisplayWait::DisplayWait(SDL_Window* window) : read_at_(Clock::now()), typed_at_(read_at_ - kTypingFor) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
        display_ = info.info.x11.display;
        connection_ = ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
}

bool DisplayWait::Queued() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    // What the display library has already read, such as the events that came with the answer to the last picture.
    if (display_ && QLength(static_cast<Display*>(display_)) > 0) return true;
#endif
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool DisplayWait::ReadLongAgo() const { return Clock::now() - read_at_ >= kLongestUnread; }

void DisplayWait::Read(bool typed) {
    quiet_ = false;
    read_at_ = Clock::now();
    if (typed) typed_at_ = read_at_;
}

bool DisplayWait::MayHaveCome() const {
    return connection_ < 0 || !quiet_ || Queued() || ReadLongAgo() || Clock::now() - typed_at_ < kTypingFor;
}

bool DisplayWait::Await(Clock::time_point until) {
    if (connection_ < 0) {
        std::this_thread::sleep_until(until);
        return false;
    }
    while (true) {
        if (Queued() || ReadLongAgo()) return true;
        const auto now = Clock::now();
        if (now >= until) {
            quiet_ = true;
            return false;
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(std::min(until, read_at_ + kLongestUnread) - now);
        pollfd watched{.fd = connection_, .events = POLLIN, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        // A signal, as much as a message from the display, may be news for the game.
        if (ready > 0 || (ready < 0 && errno == EINTR)) return true;
        if (ready < 0) {
            std::this_thread::sleep_until(until);
            return true;
        }
    }
}

}  // namespace ostrevan::platform
