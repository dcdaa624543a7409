#pragma once

#include "city/building_state_info.h"
#include "engine/log.h"

namespace ostrevan {

// Makes items, diamonds and equipment.
class WorkshopWin {
public:
    static WorkshopWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const BuildingStateInfo& /*unit*/) { NotBuilt(); }

    // Makes the window open on its equipment tab.
    static inline bool ShowEquipPanel = false;
};

}  // namespace ostrevan
