/*
 * Connects four server messages to the EventManager methods that take them: two replies, for
 * statuses and winners, and two notices of purchase gifts.
 */
#include "connection/routes.h"

#include "quests/events/event_manager.h"

namespace ostrevan {

void AddEventRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_ACTIVITY_GET_STATUS, &EventManager::GetEventStatusArrayRst);
    routes.Add(GAMECMD_ACTIVITY_GET_CHAMPION, &EventManager::GetEventWinnerRst);
    routes.Add(GAMECMD_FIRST_RECHARGE_AWARD, &EventManager::FirstBuyRst);
    routes.Add(GAMECMD_TOTAL_RECHARGE_AWARD, &EventManager::TotalBuyRst);
}

}  // namespace ostrevan
