#pragma once

#include "engine/log.h"

namespace ostrevan {

// The rankings.
class RankWin {
public:
    static RankWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
