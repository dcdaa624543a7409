#include "app/desktop.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace ostrevan {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr auto kFramePeriod = 16ms;
// For a moment after the player's touch, and while something glides, every frame is shown; after a message from the
// server, long enough for the request that follows to be answered at once. Otherwise what moves only repeats, a pulse,
// a clip or a drifting cloud, and looks the same at a lower rate; and while nothing moves, frames are needed only to
// notice that something happens.
constexpr auto kTouchedFor = 300ms;
constexpr auto kAnsweredFor = 100ms;
constexpr auto kRestingFramePeriod = 50ms;
// After a stall, animations go on from where they were instead of jumping.
constexpr float kLongestStepSeconds = 0.25f;

Files OpenDataDirectory(const std::string& directory) {
    Files files(directory);
    if (!files.MakeDirectory() || access(directory.c_str(), W_OK) != 0) {
        throw std::runtime_error("cannot write to the data directory " + directory);
    }
    return files;
}

}  // namespace

Desktop::Desktop(const Assets& assets, const std::string& data_directory)
    : files_(OpenDataDirectory(data_directory)),
      store_(files_, "preferences"),
      credentials_(files_, /*try_keyring=*/true),
      audio_(assets),
      device_(files_),
      scope_({assets, files_, store_, credentials_, http_, audio_, notifications_, device_, sockets_}) {}

// Frames go on while the window is minimised, undrawn: the link stays alive and reminders fall due.
void Desktop::Run(Stage& stage, platform::WindowScreen& window) {
    auto last_frame = steady_clock::now();
    auto lively_until = last_frame;
    uint64_t deliveries = sockets_.Deliveries();
    while (true) {
        for (const InputEvent& event : window.TakeInput()) {
            stage.HandleInput(event);
            lively_until = steady_clock::now() + kTouchedFor;
        }
        if (device_.quit_wanted()) stage.HandleInput({InputEvent::Kind::kQuit});
        if (stage.quitting()) return;
        http_.Poll();
        if (const uint64_t delivered = sockets_.Deliveries(); delivered != std::exchange(deliveries, delivered)) {
            lively_until = std::max(lively_until, steady_clock::now() + kAnsweredFor);
        }
        notifications_.ShowDue();

        const auto now = steady_clock::now();
        stage.Frame(std::min(std::chrono::duration<float>(now - last_frame).count(), kLongestStepSeconds));
        last_frame = now;
        // A frame that changed nothing leaves the picture as it stands, unless the window lost it.
        if (stage.picture_changed() || window.PictureLost()) window.Present(stage.Repaint());

        const bool smooth = stage.every_frame_wanted() || now < lively_until || http_.Busy();
        // A touch is answered at once, but frames come no closer together than a smooth pace.
        const auto next = now + (smooth ? kFramePeriod : kRestingFramePeriod);
        window.AwaitInput(next);
        std::this_thread::sleep_until(std::min(next, now + kFramePeriod));
    }
}

}  // namespace ostrevan
