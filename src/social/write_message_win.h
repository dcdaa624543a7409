#pragma once

#include "engine/log.h"

namespace ostrevan {

// Writes a mail to a lord.
class WriteMessageWin {
public:
    static WriteMessageWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void FixRecipient(const std::string& /*name*/) { NotBuilt(); }
};

}  // namespace ostrevan
