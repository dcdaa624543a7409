/*
 * Ties each reply and notice about the global mine to the manager method that takes it, so that a
 * message's arrival is what runs the method. It only fills the table that it is given and keeps no
 * state.
 */
#include "connection/routes.h"

#include "alliance_events/crystal/alliance_crystal_manager.h"

namespace ostrevan {

void AddCrystalCaveRoutes(Routes& routes) {
    using enum GAME_MSG;
    using Manager = AllianceCrystalManager;
    // Each command goes with a method of its own, so a new message needs both a line here and a
    // handler in the manager.
    routes.Add(GAMECMD_GLOBAL_MINE_GET_STATUS, &Manager::GetStatusRst);
    routes.Add(GAMECMD_GLOBAL_MINE_GET_LIST, &Manager::GetCrystalCaveRst);
    routes.Add(GAMECMD_GLOBAL_MINE_GET_DEFENDER_LIST, &Manager::GetCaveDefenderListRst);
    routes.Add(GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY, &Manager::GetDefenderDeployRst);
    routes.Add(GAMECMD_GLOBAL_MINE_GET_ARMY_DEPLOY_NPC, &Manager::GetCaveNPCRst);
    routes.Add(GAMECMD_GLOBAL_MINE_ARMY_RECALL_NOTIFY, &Manager::EventOverNotify);
    routes.Add(GAMECMD_START_COMBAT_GLOBAL_MINE, &Manager::StartBattleRst);
    routes.Add(GAMECMD_COMBAT_RESULT_GLOBAL_MINE, &Manager::ComplexCombatLogRst);
    routes.Add(GAMECMD_RECALL_ARMY_GLOBAL_MINE, &Manager::RecallArmyRst);
    routes.Add(GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE, &Manager::ChangeDefendArmyRst);
    routes.Add(GAMECMD_DEFEND_GLOBAL_MINE, &Manager::DefendArmyRst);
    routes.Add(GAMECMD_COMBAT_RESULT_NOTIFY_GLOBAL_MINE, &Manager::BattleNotify);
}

}  // namespace ostrevan
