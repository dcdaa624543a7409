#pragma once

#include "engine/log.h"
#include "engine/singleton.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

// The troops on the city wall.
class DefenseManager : public Singleton<DefenseManager> {
public:
    void GetDefenseData(bool /*open_window*/) { NotBuilt(); }

    Selection defense_soldier_map;
};

}  // namespace ostrevan
