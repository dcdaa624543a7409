#pragma once

#include "engine/log.h"

namespace ostrevan {

// The window of the holy grail war.
class HolyGrailWarWin {
public:
    static void OpenWindow() { NotBuilt(); }
};

}  // namespace ostrevan
