#pragma once

#include "engine/log.h"

namespace ostrevan {

struct ItemInfo;

// Hatches a dragon egg.
class UseDragonEggWin {
public:
    static UseDragonEggWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const ItemInfo& /*egg*/) { NotBuilt(); }
};

}  // namespace ostrevan
