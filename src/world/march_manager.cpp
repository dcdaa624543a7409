#include "world/march_manager.h"

#include "engine/log.h"

namespace ostrevan {

void MarchManager::Start() { NotBuilt(); }
void MarchManager::GetAtkWarSituation() { NotBuilt(); }
void MarchManager::GetAtkWarSituationRst(const OwnMarchList&) { NotBuilt(); }
void MarchManager::GetDefWarSituation() { NotBuilt(); }
void MarchManager::GetDefWarSituationRst(const IncomingMarchList&) { NotBuilt(); }
void MarchManager::GetCollectSituation() { NotBuilt(); }
void MarchManager::GetCollectSituationRst(const CollectList&) { NotBuilt(); }
void MarchManager::GetSentAssistSituation() { NotBuilt(); }
void MarchManager::GetSentAssistSituationRst(const SentAssistList&) { NotBuilt(); }
void MarchManager::GetReceiveAssistSituation() { NotBuilt(); }
void MarchManager::GetReceiveAssistSituationRst(const ReceivedAssistReply&) { NotBuilt(); }
void MarchManager::GetSiegeSituation() { NotBuilt(); }
void MarchManager::GetSiegeSituationRst(const SiegeList&) { NotBuilt(); }
void MarchManager::GetBesiegedSitutation() { NotBuilt(); }
void MarchManager::GetBesiegedSitutationRst(const STC_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T&) { NotBuilt(); }
void MarchManager::GetAllianceWarSituation() { NotBuilt(); }
void MarchManager::GetAllianceWarSituationRst(const WarMarchList&) { NotBuilt(); }
void MarchManager::ForgetIncomingAttacks() { NotBuilt(); }
void MarchManager::PVPAttackNotify() { NotBuilt(); }
void MarchManager::RecallArmyNotify(const STC_GAMECMD_RECALL_ARMY_NOTIFY_T&) { NotBuilt(); }
void MarchManager::AllianceWarDefendChangeAutoReturn(const STC_GAMECMD_GUILD_WAR_CITY_CHANGE_OWNER_T&) { NotBuilt(); }
void MarchManager::AllianceWarDefWarn() { NotBuilt(); }
void MarchManager::AllianceWarRefreshWarSituation(const STC_GAMECMD_GUILD_WAR_REFRESH_DEFEND_MARCH_STATUS_T&) {
    NotBuilt();
}
void MarchManager::RefreshMarchWarn() { NotBuilt(); }
void MarchManager::RefreshDefenseWarn() { NotBuilt(); }
void MarchManager::RefreshMarchWin() { NotBuilt(); }
uint64_t MarchManager::GetCollectEvent(uint32_t, uint32_t) const { return {}; }
uint32_t MarchManager::GetPVPStatusNum() const { return {}; }
uint32_t MarchManager::GetSiegeStatusNum() const { return {}; }
uint32_t MarchManager::GetRescueStatusNum() const { return {}; }
uint32_t MarchManager::GetRecievedAssist() const { return {}; }
bool MarchManager::CheckStationArea(uint32_t) const { return {}; }
bool MarchManager::CheckStationCastle(uint32_t, uint32_t) const { return {}; }
void MarchManager::StartPvpMarch(PVP_TYPE, uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartResMarch(uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartHolyCityMarch(uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartCrystalMineMarch(uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartAssistMarch(uint32_t, uint32_t, uint64_t, Army) { NotBuilt(); }
void MarchManager::StartRescueMarch(uint32_t, uint32_t, uint64_t, Army) { NotBuilt(); }
void MarchManager::StartDragonMarch(uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartDragonSummonMarch(uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartMonsterMarch(uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartDarkKnightCityMarch(uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartAllianceCastleMarch(uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartAllianceWarCastleMarch(uint32_t, uint32_t, uint32_t, Army) { NotBuilt(); }
void MarchManager::StartMarchRst(GAME_MSG, START_MARCH_RST) { NotBuilt(); }
void MarchManager::PvpMarchResult(const STC_GAMECMD_COMBAT_RESULT_PVP_T&) { NotBuilt(); }
void MarchManager::ResMarchResult(const STC_GAMECMD_COMBAT_RESULT_WORLDRES_T&) { NotBuilt(); }
void MarchManager::CrystalMineMarchResult(const STC_GAMECMD_COMBAT_RESULT_DIAMOND_ORE_T&) { NotBuilt(); }
void MarchManager::RaidMarchResult(const RaidResult&) { NotBuilt(); }
void MarchManager::AssistMarchResult(const STC_GAMECMD_COMBAT_RESULT_ASSIST_DEFENDER_T&) { NotBuilt(); }
void MarchManager::RescueMarchResult(const STC_GAMECMD_COMBAT_RESULT_RESCUE_T&) { NotBuilt(); }
void MarchManager::StartAllianceWarCastleMarchResult(const STC_GAMECMD_COMBAT_RESULT_GUILD_WAR_T&) { NotBuilt(); }
void MarchManager::PvpMarchReturnCity(const STC_GAMECMD_MARCH_BACK_PVP_T&) { NotBuilt(); }
void MarchManager::MarchReturnCity(const MarchEventNotice&) { NotBuilt(); }
void MarchManager::RecallMarchTroops(uint64_t) { NotBuilt(); }
void MarchManager::RecallMarchTroopsRst(const STC_GAMECMD_RECALL_ARMY_T&) { NotBuilt(); }
void MarchManager::RecallCollectArmy(uint32_t, uint32_t) { NotBuilt(); }
void MarchManager::RecallCollectArmyRst(const STC_GAMECMD_RECALL_ARMY_COLLECT_T&) { NotBuilt(); }
void MarchManager::RecallCrystalCollectArmy(uint32_t, uint32_t) { NotBuilt(); }
void MarchManager::RecallCrystalCollectArmyRst(const STC_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T&) { NotBuilt(); }
void MarchManager::RecallAssistArmy(uint64_t, uint32_t) { NotBuilt(); }
void MarchManager::RecallAssistArmyRst(const STC_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T&) { NotBuilt(); }
void MarchManager::RecallAllianceWarDefendToops(uint32_t, uint32_t) { NotBuilt(); }
void MarchManager::RecallAllianceWarDefendToopsRst(const STC_GAMECMD_GUILD_WAR_FREE_POSITION_T&) { NotBuilt(); }
void MarchManager::RecallSiegeArmy(uint64_t) { NotBuilt(); }
void MarchManager::RecallSiegeArmyRst(const STC_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T&) { NotBuilt(); }
void MarchManager::SiegeArmyAutoBack(const STC_GAMECMD_CITY_OCCUPY_ARMY_AUTO_RECALL_T&) { NotBuilt(); }
void MarchManager::CrystalFinishCollectReturn(const STC_GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE_AUTO_RECALL_T&) {
    NotBuilt();
}
void MarchManager::AllianceWarDefendToopsAutoReturn(const STC_GAMECMD_GUILD_WAR_STATION_RECALL_T&) { NotBuilt(); }
void MarchManager::AllianceWarMarchToopsAutoReturn(const STC_GAMECMD_GUILD_WAR_ADVANCE_RECALL_T&) { NotBuilt(); }
void MarchManager::MarchAccRst(uint64_t, uint32_t) { NotBuilt(); }
void MarchManager::SetAssistTroops(uint32_t, bool) { NotBuilt(); }
void MarchManager::SetAssistTroopsRst(const STC_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T&) { NotBuilt(); }
void MarchManager::ReturnAssistTroops(uint64_t, uint32_t) { NotBuilt(); }
void MarchManager::ReturnAssistTroopsRst(const STC_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T&) { NotBuilt(); }
void MarchManager::CounterSiege(uint32_t, uint64_t, Army) { NotBuilt(); }
void MarchManager::CounterSiegeRst(const STC_GAMECMD_START_COMBAT_COUNTER_T&) { NotBuilt(); }
void MarchManager::CounterSiegeCombatLog(ByteView) { NotBuilt(); }
void MarchManager::CounterSiegeSuccessNotify(const STC_GAMECMD_COMBAT_NOTIFY_COUNTER_OCCUPIER_T&) { NotBuilt(); }
void MarchManager::AssistCounterSiegeBack() { NotBuilt(); }
void MarchManager::RecallSiegeNotify() { NotBuilt(); }
void MarchManager::RescueBattleNotifyCity() { NotBuilt(); }
void MarchManager::RescueSiegeSuccessNotify() { NotBuilt(); }
void MarchManager::DetectPlayer(uint32_t, uint32_t) { NotBuilt(); }
void MarchManager::DetectPlayerRst(const CityScoutReport&) { NotBuilt(); }
void MarchManager::DetectWorldRes(uint32_t, uint32_t) { NotBuilt(); }
void MarchManager::DetectWorldResRst(const ResourceScoutReport&) { NotBuilt(); }
void MarchManager::DetectCrystalMine(uint32_t, uint32_t) { NotBuilt(); }
void MarchManager::DetectCrystalMineRst(const MineScoutReport&) { NotBuilt(); }
void MarchManager::ReqMarchArmyInfo(uint64_t) { NotBuilt(); }
void MarchManager::ReqMarchArmyInfoRst(const MarchArmy&) { NotBuilt(); }
void MarchManager::ReqCollectArmyInfo(uint32_t, uint32_t, COMBAT_TYPE) { NotBuilt(); }
void MarchManager::ReqCollectArmyInfoRst(const CollectArmy&) { NotBuilt(); }
void MarchManager::ReqAssistArmyInfo(uint64_t, uint32_t) { NotBuilt(); }
void MarchManager::ReqAssistArmyInfoRst(const AssistArmy&) { NotBuilt(); }
void MarchManager::ReqReceiveAssistArmyInfo(uint64_t, uint32_t) { NotBuilt(); }
void MarchManager::ReqReceiveAssistArmyInfoRst(const AssistArmy&) { NotBuilt(); }
void MarchManager::ReqSiegeArmyInfo(uint64_t, bool) { NotBuilt(); }
void MarchManager::ReqSiegeArmyInfoRst(const SiegeArmy&) { NotBuilt(); }
void MarchManager::GetEnemyTroops(uint64_t) { NotBuilt(); }
void MarchManager::GetEnemyTroopsRst(const MarchArmy&) { NotBuilt(); }

}  // namespace ostrevan
