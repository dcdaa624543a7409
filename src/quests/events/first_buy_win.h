#pragma once

#include "engine/log.h"

namespace ostrevan {

// The reward for a first purchase.
class FirstBuyWin {
public:
    static FirstBuyWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
