#pragma once

#include <string>

#include "engine/log.h"

namespace ostrevan {

// A pop-up of help text.
class EventIntroWin {
public:
    static EventIntroWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const std::string& /*content*/) { NotBuilt(); }
};

}  // namespace ostrevan
