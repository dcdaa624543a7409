/*
 * Shows a clip, then runs a routine that holds it, fades it out and hides the component.
 */
#include "foundation/widgets/result_animation.h"

#include "engine/clock.h"

namespace ostrevan {
namespace {

constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

COMPONENT(ResultAnimation);

void ResultAnimation::Play(const std::string& clip) {
    Show();
    main->Play(clip);
    Begin();
}

Routine ResultAnimation::L1Cooldown() {
    // An earlier fade leaves the clip partly or almost wholly transparent, so each run starts by
    // making it opaque again.
    main->object().alpha = 1;
    co_await Seconds(kHoldSeconds);
    for (float curTime = kFadeSeconds; curTime > 0; curTime -= Clock::FrameDelta()) {
        main->object().alpha = curTime / kFadeSeconds;
        co_await NextFrame();
    }
    Hide();
}

}  // namespace ostrevan
