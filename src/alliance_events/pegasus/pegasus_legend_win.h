#pragma once

#include "engine/log.h"

namespace ostrevan {

// The window of the pegasus legend.
class PegasusLegendWin {
public:
    static void OpenWindow() { NotBuilt(); }
};

}  // namespace ostrevan
