#pragma once

#include "engine/log.h"
#include "records/army_units.h"

namespace ostrevan {

// The figures of one troop, bonuses included.
class ArmyDetailInfoWin {
public:
    static ArmyDetailInfoWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const ArmyUnit& /*soldier_unit*/) { NotBuilt(); }
};

}  // namespace ostrevan
