/*
 * Binds the war's messages to the AllianceWarManager methods that take them, after the rank routes
 * shared with other events are added for EventId::AllianceWar. A handler's parameter is the form
 * its reply takes, so a route and its method's signature have to change together.
 */
#include "connection/routes.h"

#include "alliance_events/war/alliance_war_manager.h"

namespace ostrevan {

void AddAllianceWarRoutes(Routes& routes) {
    using enum GAME_MSG;
    using War = AllianceWarManager;
    AddRankRoutes<War>(routes, EventId::AllianceWar);
    routes.Add(GAMECMD_GUILD_WAR_GET_STATUS, &War::GetStatusRst);
    routes.Add(GAMECMD_GUILD_WAR_GET_SCORE, &War::GetAllianceWarMedalRst);
    // A notice and not an answer to a request: its handler takes no data.
    routes.Add(GAMECMD_GUILD_WAR_CITY_CHANGE_NOTICE_ALL, &War::AreaChangeNoticeAll);
    routes.Add(GAMECMD_GUILD_WAR_GET_MAP, &War::GetMapDataRst);
    routes.Add(GAMECMD_GUILD_WAR_GET_AREA, &War::GetAreaCityInfoRst);
    routes.Add(GAMECMD_GUILD_WAR_GET_DEFENDER_LIST, &War::GetCityDefenderListRst);
    routes.Add(GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY, &War::GetDefenderDeployRst);
    routes.Add(GAMECMD_GUILD_WAR_GET_ARMY_DEPLOY_NPC, &War::GetCastleNPCRst);
    routes.Add(GAMECMD_GUILD_WAR_CHANGE_POSITION, &War::ChangeDefenderPosRst);
    routes.Add(GAMECMD_GUILD_WAR_GET_QUEST, &War::GetAllianceWarQuestRst);
    routes.Add(GAMECMD_GUILD_WAR_GET_QUEST_AREA_LOG, &War::GetFinishQuestAreaRst);
}

}  // namespace ostrevan
