#pragma once

#include "engine/log.h"

namespace ostrevan {

// The arena.
class ArenaWin {
public:
    static ArenaWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
