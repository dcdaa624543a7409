#pragma once

#include <string>

#include "engine/log.h"

namespace ostrevan {

// Says that a siege of the player's city forbids something.
class PopSiegeWarnWin {
public:
    static void OpenWindow(const std::string& /*content*/) { NotBuilt(); }
};

}  // namespace ostrevan
