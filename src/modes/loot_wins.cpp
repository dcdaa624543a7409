/*
 * Hands a fight's loot to the shared window here, where CombatData is a complete type.
 */
#include "modes/loot_wins.h"

#include "troops/battle/simulation/combat_data.h"

namespace ostrevan {

COMPONENT(ArenaLoseWin);
COMPONENT(BTResultWin);
COMPONENT(WCBattleResultWin);

void LootWin::InitialByCombatData(const CombatData& combat) { InitialData(combat.LootArray); }

}  // namespace ostrevan
