#pragma once

#include "engine/log.h"

namespace ostrevan {

// The window of the dragon hunt.
class DragonTamerWin {
public:
    static void OpenWindow() { NotBuilt(); }
};

}  // namespace ostrevan
