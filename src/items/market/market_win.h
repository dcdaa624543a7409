#pragma once

#include "city/building_state_info.h"
#include "engine/log.h"

namespace ostrevan {

// Trades resources.
class MarketWin {
public:
    static MarketWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const BuildingStateInfo& /*unit*/) { NotBuilt(); }
};

}  // namespace ostrevan
