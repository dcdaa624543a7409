#pragma once

#include <cstdint>

#include "engine/log.h"
#include "records/shared_types.h"

namespace ostrevan {

// Places the troops for a march or a fight.
class SoldierDeployWin {
public:
    static SoldierDeployWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialMarchData(uint32_t /*x*/, uint32_t /*y*/, COMBAT_TYPE /*type*/) { NotBuilt(); }
    void InitialSiegeData(uint32_t /*x*/, uint32_t /*y*/, COMBAT_TYPE /*type*/) { NotBuilt(); }
    void InitialAssistData(uint32_t /*x*/, uint32_t /*y*/, uint64_t /*account*/, COMBAT_TYPE /*type*/) { NotBuilt(); }
    void InitialRescueData(uint32_t /*x*/, uint32_t /*y*/, uint64_t /*account*/, COMBAT_TYPE /*type*/) { NotBuilt(); }

    static inline std::function<void()> StartBattleCallBack;
};

}  // namespace ostrevan
