#pragma once

#include "engine/log.h"

namespace ostrevan {

// The stages of the victor path.
class VPLaunchWin {
public:
    static VPLaunchWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData() { NotBuilt(); }
};

}  // namespace ostrevan
