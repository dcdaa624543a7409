/*
 * Passes each building command of the game protocol to the route table together with the
 * BuildingManager method that takes its message. No handler runs here.
 */
#include "city/building_manager.h"
#include "connection/routes.h"

namespace ostrevan {

void AddBuildingRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_SERVER_TIME, &BuildingManager::BeginWorldTimeCutDown);
    // A timed build ends with this notice and an instant one with its own reply below; both
    // handlers go on to FinishBuild.
    routes.Add(GAMECMD_BUILDING_TE, &BuildingManager::ProcessBuidFinish);
    routes.Add(GAMECMD_BUILD_BUILDING, &BuildingManager::ReqBuidRst);
    routes.Add(GAMECMD_GET_BUILDING_LIST, &BuildingManager::ProcessBuidingList);
    routes.Add(GAMECMD_GET_BUILDING_TE_LIST, &BuildingManager::ProcessBuidTeList);
    routes.Add(GAMECMD_DIRECT_BUILD_BUILDING, &BuildingManager::ReqInstantBuildRst);
    routes.Add(GAMECMD_DESTROY_BUILDING, &BuildingManager::DestroyBuildingRst);
    routes.Add(GAMECMD_CANCEL_BUILD_BUILDING, &BuildingManager::CancelBuildRst);
    routes.Add(GAMECMD_BUY_BUILD_QUEUE, &BuildingManager::BuyBuildQueueRst);
    routes.Add(GAMECMD_TRANSFER_RESOURCE_BUILDING, &BuildingManager::ChangeResBuildingTypeRst);
}

}  // namespace ostrevan
