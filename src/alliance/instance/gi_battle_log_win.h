#pragma once

#include "engine/log.h"

namespace ostrevan {

// What a won stage of the alliance instance has earned.
class GIBattleLogWin {
public:
    static GIBattleLogWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(uint32_t /*dev*/) { NotBuilt(); }
};

}  // namespace ostrevan
