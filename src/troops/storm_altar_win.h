#pragma once

#include "engine/log.h"

namespace ostrevan {

// Summons special troops.
class StormAltarWin {
public:
    static StormAltarWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
