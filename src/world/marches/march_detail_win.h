#pragma once

#include <span>

#include "engine/log.h"
#include "records/army_units.h"
#include "records/shared_types.h"

namespace ostrevan {

// The troops of one army.
class MarchDetailWin {
public:
    static MarchDetailWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(std::span<const ArmyDeploy> /*army_array*/) { NotBuilt(); }

    static inline COMBAT_TYPE combat_type{};
};

}  // namespace ostrevan
