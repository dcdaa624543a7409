#pragma once

#include "city/building_state_info.h"
#include "engine/log.h"

namespace ostrevan {

// Researches technologies.
class UniversityWin {
public:
    static UniversityWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const BuildingStateInfo& /*unit*/) { NotBuilt(); }
    static inline bool ShowTechPanel = false;
};

}  // namespace ostrevan
