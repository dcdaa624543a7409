/*
 * Declares a window that shows an enemy army, with one filling method for each mode that uses it.
 */
#pragma once

#include <span>

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/enemy_troops.h"

namespace ostrevan {

struct VictorPathInfo;

// An enemy army, to be looked at before the attack.
class BTLevelTroopWin : public Window<BTLevelTroopWin> {
public:
    static constexpr auto kPath = PrefabName::BTLevelTroopWin;

    // The window asks for nothing itself, so whoever opens it has to call one of these three right
    // after.
    void InitialBTArmy(uint32_t stage, uint32_t level, std::span<const CombatArmyUnit> army_array);
    void InitialVPArmy(const VictorPathInfo& vp_info, std::span<const CombatArmyUnit> army_array);
    void InitialDarkKnightArmy(uint32_t darkknight_level, std::span<const CombatArmyUnit> army_array);

private:
    WIDGET(Label, title_label);
    WIDGET(EnemyTroops, troops_obj);
};

}  // namespace ostrevan
