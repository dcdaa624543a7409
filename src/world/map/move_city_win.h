#pragma once

#include "engine/log.h"

namespace ostrevan {

// Moves the city to a chosen tile.
class MoveCityWin {
public:
    static MoveCityWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
