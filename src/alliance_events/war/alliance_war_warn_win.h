#pragma once

#include "engine/log.h"

namespace ostrevan {

// The enemy marches on the alliance's war positions.
class AllianceWarWarnWin {
public:
    static AllianceWarWarnWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
