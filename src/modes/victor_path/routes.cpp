/*
 * Ties the victor path's commands to VPManager, which handles the replies for status, stars,
 * battle start, battle result and the reset of tries.
 */
#include "connection/routes.h"

#include "modes/victor_path/vp_manager.h"

namespace ostrevan {

void AddVictorPathRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_VICTOR_PATH_STATUS, &VPManager::GetVPStatusRst);
    routes.Add(GAMECMD_GET_VICTOR_PATH_STAR, &VPManager::GetVPLevelStarRst);
    routes.Add(GAMECMD_START_COMBAT_VICTORPATH, &VPManager::StartBattleRst);
    routes.Add(GAMECMD_COMBAT_RESULT_VICTORPATH, &VPManager::ComplexCombatLogRst);
    routes.Add(GAMECMD_RESET_VICTOR_PATH, &VPManager::ResetTryNumRst);
}

}  // namespace ostrevan
