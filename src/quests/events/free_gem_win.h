#pragma once

#include "engine/log.h"

namespace ostrevan {

// Offers of free diamonds.
class FreeGemWin {
public:
    static FreeGemWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
