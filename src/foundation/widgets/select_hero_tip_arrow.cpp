/*
 * Lets an arrow's tween run for a few seconds, then sets it to kOnce and, if the layout says so,
 * hides the arrow.
 */
#include "foundation/widgets/select_hero_tip_arrow.h"

#include "engine/clock.h"
#include "engine/layout/element.h"

namespace ostrevan {

COMPONENT(SelectHeroTipArrow);

void SelectHeroTipArrow::Configure(const Element& element) { RoadNoActive = element.Flag("hides"); }

void SelectHeroTipArrow::OnStart() {
    constexpr int64_t kBobSeconds = 2;
    Begin(Clock::Now() + kBobSeconds);
}

Routine SelectHeroTipArrow::RoadCooldown(int64_t end) {
    for (bool running = Clock::Now() < end; running;) {
        // The clock is read before the wait, so one more second passes once the end is reached.
        running = Clock::Now() < end;
        co_await Seconds(1);
    }
    RoadGuideCol->loop = Tween::Loop::kOnce;
    if (RoadNoActive) Hide();
}

}  // namespace ostrevan
