#pragma once

#include "engine/log.h"

namespace ostrevan {

struct CombatData;

// A defeat in the arena.
class ArenaLoseWin {
public:
    static ArenaLoseWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialByCombatData(const CombatData& /*combat*/) { NotBuilt(); }
};

}  // namespace ostrevan
