#pragma once

#include "engine/log.h"

namespace ostrevan {

// The list of favourite places.
class FavoriteWin {
public:
    static FavoriteWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData() { NotBuilt(); }
};

}  // namespace ostrevan
