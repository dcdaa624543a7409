#pragma once

#include "engine/log.h"

namespace ostrevan {

// The mail boxes.
class MessageWin {
public:
    static MessageWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
