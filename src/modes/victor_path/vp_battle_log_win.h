#pragma once

#include "engine/log.h"

namespace ostrevan {

struct CombatData;

// A victory on the victor path.
class VPBattleLogWin {
public:
    static VPBattleLogWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialByCombatData(const CombatData& /*combat*/, uint32_t /*star*/) { NotBuilt(); }
};

}  // namespace ostrevan
