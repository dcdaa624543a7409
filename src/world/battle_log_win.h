#pragma once

#include "engine/log.h"

namespace ostrevan {

struct CombatData;

// The report of a battle.
class BattleLogWin {
public:
    static BattleLogWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialCombatData(const CombatData& /*combat*/) { NotBuilt(); }
};

}  // namespace ostrevan
