#pragma once

#include "city/building_state_info.h"
#include "engine/log.h"

namespace ostrevan {

// Trains troops.
class BarrackWin {
public:
    static BarrackWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const BuildingStateInfo& /*unit*/) { NotBuilt(); }
};

}  // namespace ostrevan
