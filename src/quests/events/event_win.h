#pragma once

#include "engine/log.h"

namespace ostrevan {

// The list of events.
class EventWin {
public:
    static EventWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
