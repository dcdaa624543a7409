/*
 * Builds the game's routing table by passing one Routes object by reference through a function for
 * each feature. Those functions are declared here by hand instead of through headers, so a
 * declaration must agree with its definition in namespace and signature, or the program does not
 * link. A new feature needs two entries here, a declaration and a call.
 */
#include "app/features.h"

namespace ostrevan {

// Each is defined in its feature's routes.cpp.
void AddAccountRoutes(Routes& routes);
void AddArenaRoutes(Routes& routes);
void AddAllianceWarRoutes(Routes& routes);
void AddBuildingRoutes(Routes& routes);
void AddConquestRoutes(Routes& routes);
void AddCrystalCaveRoutes(Routes& routes);
void AddDefenseRoutes(Routes& routes);
void AddDiamondRoutes(Routes& routes);
void AddEventRoutes(Routes& routes);
void AddFoundationRoutes(Routes& routes);
void AddGuildRoutes(Routes& routes);
void AddItemRoutes(Routes& routes);
void AddMapRoutes(Routes& routes);
void AddQuestRoutes(Routes& routes);
void AddResearchRoutes(Routes& routes);
void AddSpeedUpRoutes(Routes& routes);
void AddStatusRoutes(Routes& routes);
void AddRankingRoutes(Routes& routes);
void AddRaidRoutes(Routes& routes);
void AddMarketRoutes(Routes& routes);
void AddWorkshopRoutes(Routes& routes);
void AddTreasureRoutes(Routes& routes);
void AddSocialRoutes(Routes& routes);
void AddTroopRoutes(Routes& routes);
void AddVictorPathRoutes(Routes& routes);
void AddMarchRoutes(Routes& routes);

// A declaration without its call still compiles and links, but that feature's routes are then
// absent from the result. StartGame hands the finished table to GameLogicMsg before it loads the
// first scene.
Routes FeatureRoutes() {
    Routes routes;
    AddAccountRoutes(routes);
    AddArenaRoutes(routes);
    AddAllianceWarRoutes(routes);
    AddBuildingRoutes(routes);
    AddConquestRoutes(routes);
    AddCrystalCaveRoutes(routes);
    AddDefenseRoutes(routes);
    AddDiamondRoutes(routes);
    AddEventRoutes(routes);
    AddFoundationRoutes(routes);
    AddGuildRoutes(routes);
    AddItemRoutes(routes);
    AddMapRoutes(routes);
    AddQuestRoutes(routes);
    AddResearchRoutes(routes);
    AddSpeedUpRoutes(routes);
    AddStatusRoutes(routes);
    AddRankingRoutes(routes);
    AddRaidRoutes(routes);
    AddMarketRoutes(routes);
    AddWorkshopRoutes(routes);
    AddTreasureRoutes(routes);
    AddSocialRoutes(routes);
    AddTroopRoutes(routes);
    AddVictorPathRoutes(routes);
    AddMarchRoutes(routes);
    return routes;
}

}  // namespace ostrevan
