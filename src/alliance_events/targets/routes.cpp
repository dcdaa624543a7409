/*
 * Ties the commands of five alliance events to the manager methods that take their replies.
 * AddRaidRoutes fills the table passed in, event by event, pairing a command with one method of
 * that event's manager. Four of the events also get ranking routes through AddRankRoutes, under
 * their own EventId; the pegasus event has none here. Command names and manager names often differ
 * (WORLD_MONSTER goes to PegasusLegendManager, CUP_WAR to HolyGrailWarManager), so follow a reply
 * by the pairs below.
 */
#include "connection/routes.h"

#include "alliance_events/dark_knight/dark_knight_manager.h"
#include "alliance_events/dragons/dragon_summon_manager.h"
#include "alliance_events/dragons/dragon_tamer_manager.h"
#include "alliance_events/grail/holy_grail_war_manager.h"
#include "alliance_events/pegasus/pegasus_legend_manager.h"

namespace ostrevan {

void AddRaidRoutes(Routes& routes) {
    using enum GAME_MSG;
    AddRankRoutes<HolyGrailWarManager>(routes, EventId::HolyGrailWar);
    // A pointer to an inherited method has the type of the class that declares it. Naming the
    // manager outright ties the route to HolyGrailWarManager even where GetStatusRst comes from a
    // base; the status routes of the two dragon managers do the same.
    routes.Add<HolyGrailWarManager>(GAMECMD_CUP_WAR_GET_STATUS, &HolyGrailWarManager::GetStatusRst);
    routes.Add(GAMECMD_CUP_WAR_GET_CITY_LIST, &HolyGrailWarManager::GetGrailListRst);
    routes.Add(GAMECMD_CUP_WAR_GET_CITY, &HolyGrailWarManager::GetHolyCityDetailInfoRst);

    routes.Add(GAMECMD_WORLD_MONSTER_GET_STATUS, &PegasusLegendManager::GetStatusRst);
    routes.Add(GAMECMD_WORLD_MONSTER_GET_CITY_LIST, &PegasusLegendManager::GetPegasusListRst);
    routes.Add(GAMECMD_WORLD_MONSTER_GET_CITY, &PegasusLegendManager::GetPegasusDetailInfoRst);

    AddRankRoutes<DragonTamerManager>(routes, EventId::DragonTamer);
    routes.Add<DragonTamerManager>(GAMECMD_WORLD_BOSS_GET_STATUS, &DragonTamerManager::GetStatusRst);
    routes.Add(GAMECMD_WORLD_BOSS_GET_CITY_LIST, &DragonTamerManager::GetDragonListRst);
    routes.Add(GAMECMD_WORLD_BOSS_GET_CITY, &DragonTamerManager::GetDragonInfoRst);
    routes.Add(GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD, &DragonTamerManager::GetRankForDragonRst);
    routes.Add(GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_MEMBER, &DragonTamerManager::GetRankForAllianceMemberRst);
    // The command is named for using an item and not for the event, yet its reply is read by the
    // event's manager like the others.
    routes.Add(GAMECMD_USE_ITEM_ARMY_WITH_COST, &DragonTamerManager::HatchMonsterRst);

    AddRankRoutes<DragonSummonManager>(routes, EventId::DragonSummon);
    routes.Add<DragonSummonManager>(GAMECMD_CALL_BOSS_GET_STATUS, &DragonSummonManager::GetStatusRst);
    routes.Add(GAMECMD_CALL_BOSS_GET_GUILD_STATUS, &DragonSummonManager::GetDragonStatusRst);
    routes.Add(GAMECMD_CALL_BOSS_DONATE, &DragonSummonManager::DonateResourceRst);
    routes.Add(GAMECMD_CALL_BOSS_GET_DONATION_RANK, &DragonSummonManager::GetDragonDonationRecordRst);
    routes.Add(GAMECMD_CALL_BOSS_GET_CITY, &DragonSummonManager::GetDragonInfoRst);
    routes.Add(GAMECMD_CALL_BOSS_CITY_GET_RANK_PLAYER, &DragonSummonManager::GetRankForDragonRst);

    AddRankRoutes<DarkKnightManager>(routes, EventId::DarkKnight);
    routes.Add(GAMECMD_BLACK_KNIGHT_GET_STATUS, &DarkKnightManager::GetStatusRst);
    routes.Add(GAMECMD_BLACK_KNIGHT_GET_CITY_LIST, &DarkKnightManager::GetDarkKnightCityListRst);
    routes.Add(GAMECMD_BLACK_KNIGHT_GET_CITY, &DarkKnightManager::GetDarkKnightCityRst);
    routes.Add(GAMECMD_BLACK_KNIGHT_GET_CASTLE, &DarkKnightManager::GetAllianceCastleRst);
    routes.Add(GAMECMD_BLACK_KNIGHT_CASTLE_GET_RANK_PLAYER, &DarkKnightManager::GetRankForAllianceCastleRst);
    routes.Add(GAMECMD_BLACK_KNIGHT_GET_RANK_STAGE_DEV, &DarkKnightManager::GetRankForDarkKnightCityRst);
}

}  // namespace ostrevan
