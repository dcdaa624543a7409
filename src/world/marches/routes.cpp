/*
 * Ties the messages about marches to the MarchManager methods that handle them. AddMarchRoutes
 * fills the table it is given and does nothing else: no message is sent and no march state is
 * touched here. The entries run from status lists and notices, through the start, arrival and
 * return of marches, to recalls, counter-sieges, scouting and troop lists. AddKind registers a
 * start and an arrival as a pair, while the return of the same march is added separately further
 * down, so a kind of march is spread over two places.
 */
#include "connection/routes.h"

#include "world/march_manager.h"

namespace ostrevan {
namespace {

// One kind of march: the reply to its start, and the notice of its arrival.
template <GAME_MSG Start, class Result>
void AddKind(Routes& routes, GAME_MSG arrival, void (MarchManager::*on_arrival)(const Result&)) {
    // Start is a template argument, not a parameter, so the lambda can name it without a capture.
    // The reply carries a result code but is not asked which kind of march it is for; the route
    // supplies that. A reply to GAMECMD_START_COMBAT_RESCUE thus becomes
    // StartMarchRst(GAMECMD_START_COMBAT_RESCUE, nRst1).
    routes.Add(Start,
               [](const MarchStartResult& reply) { MarchManager::instance().StartMarchRst(Start, reply.nRst1); });
    // Result is deduced from the handler's own parameter, so callers spell out just the start
    // message. The handler gets the record alone, without the message that brought it.
    routes.Add(arrival, on_arrival);
}

}  // namespace

// A new kind of march needs an AddKind entry and an entry for its way back, either in the loop
// below or with a handler of its own.
void AddMarchRoutes(Routes& routes) {
    using enum GAME_MSG;
    // The handlers ending in Rst take the lists themselves. The similar names without that ending,
    // such as GetReceiveAssistSituation, are different methods, so the two are easily confused
    // when adding a route.
    routes.Add(GAMECMD_GET_ATTACK_MARCH_STATUS, &MarchManager::GetAtkWarSituationRst);
    routes.Add(GAMECMD_GET_DEFEND_MARCH_STATUS, &MarchManager::GetDefWarSituationRst);
    routes.Add(GAMECMD_GET_COLLECT_MARCH_STATUS, &MarchManager::GetCollectSituationRst);
    routes.Add(GAMECMD_GET_SENT_ASSIST_DEFENDER, &MarchManager::GetSentAssistSituationRst);
    routes.Add(GAMECMD_GET_RECEIVED_ASSIST_DEFENDER, &MarchManager::GetReceiveAssistSituationRst);
    routes.Add(GAMECMD_CITY_OCCUPY_GET_SELF_OCCUPY, &MarchManager::GetSiegeSituationRst);
    routes.Add(GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS, &MarchManager::GetBesiegedSitutationRst);
    routes.Add(GAMECMD_GUILD_WAR_GET_DEFEND_MARCH_STATUS, &MarchManager::GetAllianceWarSituationRst);
    // Three notices of an attack share one handler, whether the target is a player, a resource
    // place or a diamond ore.
    routes.Add(GAMECMD_COMBAT_NOTIFY_PVP, &MarchManager::PVPAttackNotify);
    routes.Add(GAMECMD_COMBAT_NOTIFY_WORLDRES, &MarchManager::PVPAttackNotify);
    routes.Add(GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE, &MarchManager::PVPAttackNotify);
    // These three notices lead to the same method that the reinforcement window calls when it
    // opens and when a countdown ends. The list comes in by GAMECMD_GET_RECEIVED_ASSIST_DEFENDER
    // above.
    routes.Add(GAMECMD_COMBAT_ARRIVE_ASSIST_DEFENDER, &MarchManager::GetReceiveAssistSituation);
    routes.Add(GAMECMD_NOTIFY_ASSIST_DEFENDER, &MarchManager::GetReceiveAssistSituation);
    routes.Add(GAMECMD_COMBAT_NOTIFY_RESCUE, &MarchManager::GetReceiveAssistSituation);
    // Of the two rescue notices, this one goes to the defence side and the one before it to the
    // reinforcements.
    routes.Add(GAMECMD_COMBAT_NOTIFY_RESCUE_DEFEND, &MarchManager::GetDefWarSituation);
    routes.Add(GAMECMD_AUTO_RECALL_ARMY_NOTIFY, &MarchManager::GetAtkWarSituation);
    routes.Add(GAMECMD_RECALL_ARMY_NOTIFY, &MarchManager::RecallArmyNotify);
    routes.Add(GAMECMD_GUILD_WAR_CITY_CHANGE_OWNER, &MarchManager::AllianceWarDefendChangeAutoReturn);
    routes.Add(GAMECMD_GUILD_WAR_ATTACK_NOTICE, &MarchManager::AllianceWarDefWarn);
    routes.Add(GAMECMD_GUILD_WAR_REFRESH_DEFEND_MARCH_STATUS, &MarchManager::AllianceWarRefreshWarSituation);

    // The start message goes in angle brackets and the arrival message in the argument list. Both
    // have the same type, so the compiler will not notice if the two are exchanged.
    AddKind<GAMECMD_START_COMBAT_PVP>(routes, GAMECMD_COMBAT_RESULT_PVP, &MarchManager::PvpMarchResult);
    AddKind<GAMECMD_START_COMBAT_WORLDRES>(routes, GAMECMD_COMBAT_RESULT_WORLDRES, &MarchManager::ResMarchResult);
    AddKind<GAMECMD_START_COMBAT_DIAMOND_ORE>(routes, GAMECMD_COMBAT_RESULT_DIAMOND_ORE,
                                              &MarchManager::CrystalMineMarchResult);
    AddKind<GAMECMD_START_COMBAT_ASSIST_DEFENDER>(routes, GAMECMD_COMBAT_RESULT_ASSIST_DEFENDER,
                                                  &MarchManager::AssistMarchResult);
    AddKind<GAMECMD_START_COMBAT_RESCUE>(routes, GAMECMD_COMBAT_RESULT_RESCUE, &MarchManager::RescueMarchResult);
    AddKind<GAMECMD_START_COMBAT_GUILD_WAR>(routes, GAMECMD_COMBAT_RESULT_GUILD_WAR,
                                            &MarchManager::StartAllianceWarCastleMarchResult);
    // From here on six kinds share RaidMarchResult. As the route does not say which of them
    // arrived, anything that differs between them has to come from the record.
    AddKind<GAMECMD_START_COMBAT_CUP_WAR>(routes, GAMECMD_COMBAT_RESULT_CUP_WAR, &MarchManager::RaidMarchResult);
    AddKind<GAMECMD_START_COMBAT_WORLD_BOSS>(routes, GAMECMD_COMBAT_RESULT_WORLD_BOSS, &MarchManager::RaidMarchResult);
    AddKind<GAMECMD_START_COMBAT_CALL_BOSS>(routes, GAMECMD_COMBAT_RESULT_CALL_BOSS, &MarchManager::RaidMarchResult);
    AddKind<GAMECMD_START_COMBAT_WORLD_MONSTER>(routes, GAMECMD_COMBAT_RESULT_WORLD_MONSTER,
                                                &MarchManager::RaidMarchResult);
    AddKind<GAMECMD_START_COMBAT_BLACK_KNIGHT_CITY>(routes, GAMECMD_COMBAT_RESULT_BLACK_KNIGHT_CITY,
                                                    &MarchManager::RaidMarchResult);
    AddKind<GAMECMD_START_COMBAT_BLACK_KNIGHT_CASTLE>(routes, GAMECMD_COMBAT_RESULT_BLACK_KNIGHT_CASTLE,
                                                      &MarchManager::RaidMarchResult);

    // A returning PVP march has its own handler, so it must stay out of the loop below.
    routes.Add(GAMECMD_MARCH_BACK_PVP, &MarchManager::PvpMarchReturnCity);
    // The other eleven kinds registered with AddKind come home through one handler. Leaving a kind
    // out of this list compiles without complaint, but its return would have no route from this
    // function.
    for (const GAME_MSG back :
         {GAMECMD_MARCH_BACK_WORLDRES, GAMECMD_MARCH_BACK_DIAMOND_ORE, GAMECMD_MARCH_BACK_ASSIST_DEFENDER,
          GAMECMD_MARCH_BACK_RESCUE, GAMECMD_MARCH_BACK_GUILD_WAR, GAMECMD_MARCH_BACK_CUP_WAR,
          GAMECMD_MARCH_BACK_WORLD_BOSS, GAMECMD_MARCH_BACK_CALL_BOSS, GAMECMD_MARCH_BACK_WORLD_MONSTER,
          GAMECMD_MARCH_BACK_BLACK_KNIGHT_CITY, GAMECMD_MARCH_BACK_BLACK_KNIGHT_CASTLE}) {
        routes.Add(back, &MarchManager::MarchReturnCity);
    }

    // Recalls have a separate message and handler for each sort of stay: on the march, collecting,
    // reinforcing, in the alliance war or besieging.
    routes.Add(GAMECMD_RECALL_ARMY, &MarchManager::RecallMarchTroopsRst);
    routes.Add(GAMECMD_RECALL_ARMY_COLLECT, &MarchManager::RecallCollectArmyRst);
    routes.Add(GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE, &MarchManager::RecallCrystalCollectArmyRst);
    routes.Add(GAMECMD_RECALL_ARMY_ASSIST_DEFENDER, &MarchManager::RecallAssistArmyRst);
    // The message speaks of a freed position and the handler of recalled alliance war defenders;
    // search for both names when following this recall.
    routes.Add(GAMECMD_GUILD_WAR_FREE_POSITION, &MarchManager::RecallAllianceWarDefendToopsRst);
    routes.Add(GAMECMD_CITY_OCCUPY_RECALL_ARMY, &MarchManager::RecallSiegeArmyRst);
    routes.Add(GAMECMD_CITY_OCCUPY_ARMY_AUTO_RECALL, &MarchManager::SiegeArmyAutoBack);
    routes.Add(GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE_AUTO_RECALL, &MarchManager::CrystalFinishCollectReturn);
    routes.Add(GAMECMD_GUILD_WAR_STATION_RECALL, &MarchManager::AllianceWarDefendToopsAutoReturn);
    routes.Add(GAMECMD_GUILD_WAR_ADVANCE_RECALL, &MarchManager::AllianceWarMarchToopsAutoReturn);
    routes.Add(GAMECMD_ASSIST_DEFENDER_SET_STATUS, &MarchManager::SetAssistTroopsRst);
    routes.Add(GAMECMD_RETURN_ARMY_ASSIST_DEFENDER, &MarchManager::ReturnAssistTroopsRst);

    // A counter-siege does not go through AddKind: its start reply has a handler of its own
    // instead of StartMarchRst, and no march back is registered for it.
    routes.Add(GAMECMD_START_COMBAT_COUNTER, &MarchManager::CounterSiegeRst);
    routes.Add(GAMECMD_COMBAT_RESULT_COUNTER, &MarchManager::CounterSiegeCombatLog);
    routes.Add(GAMECMD_COMBAT_NOTIFY_COUNTER_OCCUPIER, &MarchManager::CounterSiegeSuccessNotify);
    routes.Add(GAMECMD_COMBAT_NOTIFY_COUNTER_ASSIST, &MarchManager::AssistCounterSiegeBack);
    routes.Add(GAMECMD_CITY_OCCUPY_RECALL_ARMY_NOTIFY, &MarchManager::RecallSiegeNotify);
    routes.Add(GAMECMD_MARCH_ADVANCE_NOTIFY_RESCUE, &MarchManager::RescueBattleNotifyCity);
    routes.Add(GAMECMD_MARCH_ADVANCE_NOTIFY_RESCUE_DEFEND, &MarchManager::RescueSiegeSuccessNotify);

    routes.Add(GAMECMD_SCOUT_PLAYER, &MarchManager::DetectPlayerRst);
    routes.Add(GAMECMD_SCOUT_WORLDRES, &MarchManager::DetectWorldResRst);
    routes.Add(GAMECMD_SCOUT_DIAMOND_ORE, &MarchManager::DetectCrystalMineRst);
    routes.Add(GAMECMD_GET_ARMY_DEPLOY_IN_MARCH, &MarchManager::ReqMarchArmyInfoRst);
    routes.Add(GAMECMD_GET_ARMY_DEPLOY_IN_COLLECT, &MarchManager::ReqCollectArmyInfoRst);
    routes.Add(GAMECMD_GET_SENT_ASSIST_DEFENDER_ARMY_DEPLOY, &MarchManager::ReqAssistArmyInfoRst);
    // This follows the request that AssistWarnItem makes for a reinforcement that has arrived.
    routes.Add(GAMECMD_GET_RECEIVED_ASSIST_DEFENDER_ARMY_DEPLOY, &MarchManager::ReqReceiveAssistArmyInfoRst);
    routes.Add(GAMECMD_CITY_OCCUPY_GET_ARMY_DEPLOY, &MarchManager::ReqSiegeArmyInfoRst);
    routes.Add(GAMECMD_GET_ATTACKER_ARMY_DEPLOY_IN_MARCH, &MarchManager::GetEnemyTroopsRst);
}

}  // namespace ostrevan
