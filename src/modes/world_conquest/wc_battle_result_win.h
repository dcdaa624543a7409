#pragma once

#include "engine/log.h"

namespace ostrevan {

struct CombatData;

// A victory in world conquest or the arena.
class WCBattleResultWin {
public:
    static WCBattleResultWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialByCombatData(const CombatData& /*combat*/) { NotBuilt(); }
};

}  // namespace ostrevan
