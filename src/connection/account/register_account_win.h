#pragma once

#include "engine/log.h"

namespace ostrevan {

// Binds a mail address to the account.
class RegisterAccountWin {
public:
    static void OpenWindow() { NotBuilt(); }
};

}  // namespace ostrevan
