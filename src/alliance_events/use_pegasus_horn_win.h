#pragma once

#include "engine/log.h"

namespace ostrevan {

struct ItemInfo;

// Sounds a pegasus horn.
class UsePegasusHornWin {
public:
    static UsePegasusHornWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const ItemInfo& /*horn*/) { NotBuilt(); }
};

}  // namespace ostrevan
