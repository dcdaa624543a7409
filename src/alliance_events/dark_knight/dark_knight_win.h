#pragma once

#include "engine/log.h"

namespace ostrevan {

// The window of the dark knight event.
class DarkKnightWin {
public:
    static void OpenWindow() { NotBuilt(); }
};

}  // namespace ostrevan
