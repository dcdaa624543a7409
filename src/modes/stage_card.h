#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/ui/widgets.h"

namespace ostrevan {

// A stage in the list of the world conquest or the buried treasure: cleared, open or locked.
class StageCard : public Component {
public:
    struct Stage {
        uint32_t id;
        std::string_view name;
        std::string_view icon;
        uint32_t force;
    };
    // The stage after `highest_won` is the last that is open. A locked card can be tapped too.
    void InitialData(const Stage& stage, uint32_t highest_won, std::function<void(uint32_t stage)> on_tap);

private:
    WIDGET(Sprite, stage_icon);
    WIDGET(Sprite, lock_icon);
    WIDGET(Sprite, won_icon);
    WIDGET(Label, stage_name);
    WIDGET(Label, force_label);
};

}  // namespace ostrevan
