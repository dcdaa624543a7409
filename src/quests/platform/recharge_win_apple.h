#pragma once

#include "engine/log.h"

namespace ostrevan {

// The diamond store.
class RechargeWinApple {
public:
    static RechargeWinApple* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
