#pragma once

#include "engine/log.h"

namespace ostrevan {

enum class FormationType { DEFENSE = 2 };

// The saved formations.
class ArmyFormationWin {
public:
    static ArmyFormationWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(FormationType /*type*/) { NotBuilt(); }
};

}  // namespace ostrevan
