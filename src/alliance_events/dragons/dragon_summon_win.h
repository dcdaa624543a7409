#pragma once

#include "engine/log.h"

namespace ostrevan {

// The window of the dragon summon.
class DragonSummonWin {
public:
    static void OpenWindow() { NotBuilt(); }
};

}  // namespace ostrevan
