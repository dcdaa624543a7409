#pragma once

#include "engine/log.h"

namespace ostrevan {

// The kingdom's queues, protections and boosts.
class KingdomStatusWin {
public:
    static KingdomStatusWin* OpenWindow() {
        NotBuilt();
        return {};
    }

    static inline bool show_atk_status_panel = false;
    static inline bool show_def_status_panel = false;
    static inline bool show_build_panel = false;
};

}  // namespace ostrevan
