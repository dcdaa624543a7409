/*
 * Ties the command numbers of the three ranking events to their managers' reply methods. Status
 * and notify commands are added one by one, the rank lists through AddRankRoutes.
 */
#include "connection/routes.h"

#include "modes/ranking/arena_event_win.h"
#include "modes/ranking/champion_win.h"
#include "modes/ranking/riseof_empire_manager.h"

namespace ostrevan {

void AddRankingRoutes(Routes& routes) {
    using enum GAME_MSG;
    // ChampionManager inherits GetStatusRst, so the pointer's type names RankEvent and the manager
    // has to be given explicitly.
    routes.Add<ChampionManager>(GAMECMD_CHAMPIONSHIP_GET_STATUS, &ChampionManager::GetStatusRst);
    AddRankRoutes<ChampionManager>(routes, EventId::Championship);

    routes.Add<ArenaEventManager>(GAMECMD_ACTIVITY_ARENA_GET_STATUS, &ArenaEventManager::GetStatusRst);
    AddRankRoutes<ArenaEventManager>(routes, EventId::Arena);

    // RiseofEmpireManager declares these methods itself, so the pointer alone tells the manager.
    routes.Add(GAMECMD_ACTIVITY_DEVELOP_GET_STATUS, &RiseofEmpireManager::GetStatusRst);
    routes.Add(GAMECMD_ACTIVITY_DEVELOP_BEGIN_NOTIFY, &RiseofEmpireManager::BeginNotify);
    routes.Add(GAMECMD_ACTIVITY_DEVELOP_END_NOTIFY, &RiseofEmpireManager::EndNotify);
    AddRankRoutes<RiseofEmpireManager>(routes, EventId::RiseofEmpire);
}

}  // namespace ostrevan
