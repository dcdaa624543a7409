#pragma once

#include "engine/log.h"

namespace ostrevan {

// The rewards for all purchases together.
class TotalBuyWin {
public:
    static TotalBuyWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
