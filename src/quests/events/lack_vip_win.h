#pragma once

#include "engine/log.h"

namespace ostrevan {

// Says that something needs a higher VIP level.
class LackVipWin {
public:
    static LackVipWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const std::string& /*content*/) { NotBuilt(); }
};

}  // namespace ostrevan
