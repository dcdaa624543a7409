#pragma once

#include "engine/log.h"

namespace ostrevan {

// The overview of the army.
class ArmyInfoWin {
public:
    static ArmyInfoWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
