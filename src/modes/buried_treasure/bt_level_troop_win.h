#pragma once

#include <span>

#include "engine/log.h"
#include "records/combat_records.h"

namespace ostrevan {

struct VictorPathInfo;

// The troops that guard a level.
class BTLevelTroopWin {
public:
    static BTLevelTroopWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialVPArmy(const VictorPathInfo& /*vp_info*/, std::span<const CombatArmyUnit> /*army_array*/) {
        NotBuilt();
    }
};

}  // namespace ostrevan
