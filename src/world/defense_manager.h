#pragma once

#include "city/building_state_info.h"
#include "engine/log.h"
#include "engine/singleton.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

// The troops on the city wall.
class DefenseManager : public Singleton<DefenseManager> {
public:
    void OpenDefenseWin(const BuildingStateInfo& /*unit*/) { NotBuilt(); }
    void SaveDefense() { NotBuilt(); }
    void SetAutoAcceptAssist(uint8_t /*accept*/) { NotBuilt(); }
    void GetDefenseData(bool /*open_window*/) { NotBuilt(); }

    Selection defense_soldier_map;
    Selection select_soldier_map;
    uint8_t auto_accept_assist = 0;
};

}  // namespace ostrevan
