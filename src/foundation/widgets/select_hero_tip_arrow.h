#pragma once

#include <cstdint>

#include "engine/ui/tween.h"

namespace ostrevan {

// A guide arrow that bobs, by its <tween id="RoadGuideCol">, for a few seconds. With hides="true" it then goes away.
class SelectHeroTipArrow : public Component, public Configurable {
public:
    void Configure(const Element& element) override;
    // Bobs until that time of the calendar.
    void Begin(int64_t end) { StartRoutine("RoadCooldown", RoadCooldown(end)); }

private:
    OPERATIONS(Begin);
    WIDGET(Tween, RoadGuideCol);

    void OnStart() override;
    Routine RoadCooldown(int64_t end);

    bool RoadNoActive = false;
};

}  // namespace ostrevan
