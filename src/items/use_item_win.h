#pragma once

#include "engine/log.h"

namespace ostrevan {

// Uses an item, or buys and uses it.
class UseItemWin {
public:
    static UseItemWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialComData() { NotBuilt(); }
};

}  // namespace ostrevan
