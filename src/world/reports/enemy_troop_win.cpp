/*
 * Requests the troops of a march and, once they are shown, leads to the tile it came from.
 */
#include "world/reports/enemy_troop_win.h"

#include "foundation/scene_manager.h"
#include "world/march_manager.h"

namespace ostrevan {

COMPONENT(EnemyTroopWin);

void EnemyTroopWin::AskFor(uint64_t event_id, uint32_t x, uint32_t y) {
    // Kept in statics because the window may not exist until the reply; a later request overwrites
    // them.
    posx = x;
    posy = y;
    MarchManager::instance().GetEnemyTroops(event_id);
}

void EnemyTroopWin::LocateEnemy() {
    DismissPanel();
    for (const char* window : {PrefabName::DefenseWarnWin, PrefabName::AssistWarnWin, PrefabName::AllianceWarWarnWin,
                               PrefabName::AllianceWarBattlefield, PrefabName::EventWin}) {
        ZelCmn::SendMessage(window, "DismissPanel");
    }
    SceneManager::instance().OpenGlobalMapLocation(static_cast<int32_t>(posx), static_cast<int32_t>(posy));
}

}  // namespace ostrevan
