#pragma once

#include "engine/log.h"

namespace ostrevan {

// The lord's equipment and skills.
class CharInfoWin {
public:
    static CharInfoWin* OpenWindow() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
