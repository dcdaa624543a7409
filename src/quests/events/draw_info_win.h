#pragma once

#include "engine/log.h"

namespace ostrevan {

// The lottery.
class DrawInfoWin {
public:
    static DrawInfoWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void GetDrawLottery() { NotBuilt(); }
};

}  // namespace ostrevan
