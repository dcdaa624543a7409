#pragma once

#include <functional>

#include "engine/log.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

// Picks the troops of one position.
class SelectSoldierWin {
public:
    static SelectSoldierWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialDefenseData(int32_t /*pos*/, const Selection& /*selection*/) { NotBuilt(); }

    std::function<void(int32_t pos, const ArmyUnit& soldier, uint32_t count)> FinishSelectCallBack;
};

}  // namespace ostrevan
