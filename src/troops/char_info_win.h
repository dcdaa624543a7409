#pragma once

#include "engine/log.h"

namespace ostrevan {

// The lord's equipment and skills.
class CharInfoWin {
public:
    static inline bool open_synth_equip_panel = false;
    static CharInfoWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
