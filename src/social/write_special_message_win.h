#pragma once

#include "engine/log.h"

namespace ostrevan {

// Writes a mail to the game masters or to the whole alliance.
class WriteSpecialMessageWin {
public:
    static WriteSpecialMessageWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void AddressToGM() { NotBuilt(); }
};

}  // namespace ostrevan
