#pragma once

#include <cstdint>

#include "engine/log.h"

namespace ostrevan {

// Befriends or blocks a lord.
class SNSWin {
public:
    static SNSWin* OpenWindow() {
        NotBuilt();
        return {};
    }

    static inline uint64_t account_id = 0;
};

}  // namespace ostrevan
