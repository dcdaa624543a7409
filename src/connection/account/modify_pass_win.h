#pragma once

#include "engine/log.h"

namespace ostrevan {

// Changes the password.
class ModifyPassWin {
public:
    static void OpenWindow() { NotBuilt(); }
};

}  // namespace ostrevan
