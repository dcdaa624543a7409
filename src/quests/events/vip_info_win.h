#pragma once

#include "engine/log.h"

namespace ostrevan {

// The VIP levels.
class VIPInfoWin {
public:
    static VIPInfoWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
