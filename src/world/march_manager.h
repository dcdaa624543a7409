#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "connection/wire/bytes.h"
#include "engine/handle.h"
#include "engine/singleton.h"
#include "records/march_records.h"

namespace ostrevan {

class WindowBase;

// Who besieges the player's city.
struct BesiegedInfo {
    uint64_t EnemyID = 0;  // 0 for nobody
    std::string EnemyName;
    uint32_t PosX = 0;
    uint32_t PosY = 0;
    uint32_t ArmyForce = 0;
    std::string GuildName;
    int64_t LeaveTime = 0;
};

// Everything that the player's troops do outside the city, and everything that comes at the player. The lists hold
// end times where the records brought seconds left.
// The kinds of fight that an army marches out to, on the world map, and that the march manager follows.
bool IsMarch(COMBAT_TYPE type);

class MarchManager : public Singleton<MarchManager> {
public:
    using Army = std::span<const ArmyDeploy>;

    void Start();

    // The lists.

    void GetAtkWarSituation();
    void GetAtkWarSituationRst(const OwnMarchList& reply);
    void GetDefWarSituation();
    void GetDefWarSituationRst(const IncomingMarchList& reply);
    void GetCollectSituation();
    void GetCollectSituationRst(const CollectList& reply);
    void GetSentAssistSituation();
    void GetSentAssistSituationRst(const SentAssistList& reply);
    void GetReceiveAssistSituation();
    void GetReceiveAssistSituationRst(const ReceivedAssistReply& reply);
    void GetSiegeSituation();
    void GetSiegeSituationRst(const SiegeList& reply);
    void GetBesiegedSitutation();
    void GetBesiegedSitutationRst(const STC_GAMECMD_CITY_OCCUPY_GET_OCCUPIED_STATUS_T& reply);
    void GetAllianceWarSituation();
    void GetAllianceWarSituationRst(const WarMarchList& reply);
    // After a city move: whoever was marching on the old place finds it empty.
    void ForgetIncomingAttacks();
    // The lists of the army window whose last answer was refused, or never came, asked again.
    void AskForUnansweredMarches();

    // Notices that a list is out of date.

    // An enemy has set out for the player's city, gathering or mine.
    void PVPAttackNotify();
    void RecallArmyNotify(const STC_GAMECMD_RECALL_ARMY_NOTIFY_T& notice);
    void AllianceWarDefendChangeAutoReturn(const STC_GAMECMD_GUILD_WAR_CITY_CHANGE_OWNER_T& notice);
    void AllianceWarDefWarn();
    void AllianceWarRefreshWarSituation(const STC_GAMECMD_GUILD_WAR_REFRESH_DEFEND_MARCH_STATUS_T& notice);

    // The main screen's marks, and the windows that list the marches.

    void RefreshMarchWarn();
    void RefreshDefenseWarn();
    void RefreshMarchWin();

    // Questions.

    // The gathering on that tile, or 0.
    uint64_t GetCollectEvent(uint32_t posx, uint32_t posy) const;
    uint32_t GetPVPStatusNum() const;
    // Sieges on their way, and cities held.
    uint32_t GetSiegeStatusNum() const;
    uint32_t GetRescueStatusNum() const;
    // The reinforcements that stand in the city.
    uint32_t GetRecievedAssist() const;
    bool CheckStationArea(uint32_t num) const;
    bool CheckStationCastle(uint32_t posx, uint32_t posy) const;

    // Starts.

    void StartPvpMarch(PVP_TYPE type, uint32_t x, uint32_t y, Army army);
    void StartResMarch(uint32_t x, uint32_t y, Army army);
    void StartHolyCityMarch(uint32_t x, uint32_t y, Army army);
    void StartCrystalMineMarch(uint32_t x, uint32_t y, Army army);
    void StartAssistMarch(uint32_t x, uint32_t y, uint64_t account_id, Army army);
    void StartRescueMarch(uint32_t x, uint32_t y, uint64_t account_id, Army army);
    void StartDragonMarch(uint32_t x, uint32_t y, Army army);
    void StartDragonSummonMarch(uint32_t x, uint32_t y, Army army);
    void StartMonsterMarch(uint32_t x, uint32_t y, Army army);
    void StartDarkKnightCityMarch(uint32_t x, uint32_t y, Army army);
    void StartAllianceCastleMarch(uint32_t x, uint32_t y, Army army);
    // `pos` is 0 to attack, else the station to hold.
    void StartAllianceWarCastleMarch(uint32_t pos, uint32_t x, uint32_t y, Army army);
    // The reply to any of them.
    void StartMarchRst(GAME_MSG command, START_MARCH_RST result);
    // Whether a start to (x, y) has been sent and its reply is still waited for: not yet come, nor given up on, nor
    // long overdue.
    bool AwaitsStartTo(uint32_t x, uint32_t y) const;

    // Arrivals and returns.

    void PvpMarchResult(const STC_GAMECMD_COMBAT_RESULT_PVP_T& notice);
    void ResMarchResult(const STC_GAMECMD_COMBAT_RESULT_WORLDRES_T& notice);
    void CrystalMineMarchResult(const STC_GAMECMD_COMBAT_RESULT_DIAMOND_ORE_T& notice);
    // At a holy city, a dragon, a monster, a dark city or the alliance's castle.
    void RaidMarchResult(const RaidResult& notice);
    void AssistMarchResult(const STC_GAMECMD_COMBAT_RESULT_ASSIST_DEFENDER_T& notice);
    void RescueMarchResult(const STC_GAMECMD_COMBAT_RESULT_RESCUE_T& notice);
    void StartAllianceWarCastleMarchResult(const STC_GAMECMD_COMBAT_RESULT_GUILD_WAR_T& notice);
    void PvpMarchReturnCity(const STC_GAMECMD_MARCH_BACK_PVP_T& notice);
    // Of every other kind.
    void MarchReturnCity(const MarchEventNotice& notice);

    // Recalls and speed-ups.

    void RecallMarchTroops(uint64_t event_id);
    void RecallMarchTroopsRst(const STC_GAMECMD_RECALL_ARMY_T& reply);
    void RecallCollectArmy(uint32_t x, uint32_t y);
    void RecallCollectArmyRst(const STC_GAMECMD_RECALL_ARMY_COLLECT_T& reply);
    void RecallCrystalCollectArmy(uint32_t x, uint32_t y);
    void RecallCrystalCollectArmyRst(const STC_GAMECMD_RECALL_ARMY_COLLECT_DIAMOND_ORE_T& reply);
    void RecallAssistArmy(uint64_t account_id, uint32_t id);
    void RecallAssistArmyRst(const STC_GAMECMD_RECALL_ARMY_ASSIST_DEFENDER_T& reply);
    void RecallAllianceWarDefendToops(uint32_t x, uint32_t y);
    void RecallAllianceWarDefendToopsRst(const STC_GAMECMD_GUILD_WAR_FREE_POSITION_T& reply);
    void RecallSiegeArmy(uint64_t char_id);
    void RecallSiegeArmyRst(const STC_GAMECMD_CITY_OCCUPY_RECALL_ARMY_T& reply);
    void SiegeArmyAutoBack(const STC_GAMECMD_CITY_OCCUPY_ARMY_AUTO_RECALL_T& notice);
    void CrystalFinishCollectReturn(const STC_GAMECMD_COMBAT_NOTIFY_DIAMOND_ORE_AUTO_RECALL_T& notice);
    void AllianceWarDefendToopsAutoReturn(const STC_GAMECMD_GUILD_WAR_STATION_RECALL_T& notice);
    void AllianceWarMarchToopsAutoReturn(const STC_GAMECMD_GUILD_WAR_ADVANCE_RECALL_T& notice);
    // A speed-up has taken that long off a march.
    void MarchAccRst(uint64_t event_id, uint32_t seconds);

    // The reinforcements in the player's city.

    void SetAssistTroops(uint32_t id, bool is_defender);
    void SetAssistTroopsRst(const STC_GAMECMD_ASSIST_DEFENDER_SET_STATUS_T& reply);
    void ReturnAssistTroops(uint64_t account_id, uint32_t id);
    void ReturnAssistTroopsRst(const STC_GAMECMD_RETURN_ARMY_ASSIST_DEFENDER_T& reply);

    // Breaking sieges.

    // With a reinforcement and no army, or with 0, 0 and the player's own troops.
    void CounterSiege(uint32_t assist_id, uint64_t assist_char_id, Army army = {});
    void CounterSiegeRst(const STC_GAMECMD_START_COMBAT_COUNTER_T& reply);
    void CounterSiegeCombatLog(ByteView payload);
    void CounterSiegeSuccessNotify(const STC_GAMECMD_COMBAT_NOTIFY_COUNTER_OCCUPIER_T& notice);
    void AssistCounterSiegeBack();
    void RecallSiegeNotify();
    void RescueBattleNotifyCity();
    void RescueSiegeSuccessNotify();

    // Looking at armies. Each reply opens its window.

    void DetectPlayer(uint32_t x, uint32_t y);
    void DetectPlayerRst(const CityScoutReport& report);
    void DetectWorldRes(uint32_t x, uint32_t y);
    void DetectWorldResRst(const ResourceScoutReport& report);
    void DetectCrystalMine(uint32_t x, uint32_t y);
    void DetectCrystalMineRst(const MineScoutReport& report);
    void ReqMarchArmyInfo(uint64_t event_id);
    void ReqMarchArmyInfoRst(const MarchArmy& reply);
    void ReqCollectArmyInfo(uint32_t x, uint32_t y, COMBAT_TYPE combat_type);
    void ReqCollectArmyInfoRst(const CollectArmy& reply);
    void ReqAssistArmyInfo(uint64_t account_id, uint32_t id);
    void ReqAssistArmyInfoRst(const AssistArmy& reply);
    void ReqReceiveAssistArmyInfo(uint64_t account_id, uint32_t id);
    void ReqReceiveAssistArmyInfoRst(const AssistArmy& reply);
    // `self`: the army is the player's own.
    void ReqSiegeArmyInfo(uint64_t char_id, bool self);
    void ReqSiegeArmyInfoRst(const SiegeArmy& reply);
    void GetEnemyTroops(uint64_t event_id);
    void GetEnemyTroopsRst(const MarchArmy& reply);

    std::map<uint64_t, AttackMarchStatus> MarchMap;
    std::vector<DefendMarchStatus> DefList;
    std::map<uint64_t, CollectMarchStatus> CollectMap;
    std::map<std::string, SentAssistDefender> SentAssistMap;  // by "account-id"
    std::vector<ReceivedAssistDefender> ReceivedAssistList;
    std::map<uint64_t, SelfOccupy> SiegeMap;  // by the besieged lord
    BesiegedInfo Besieged_Info;
    uint32_t siege_time_unit = 0;  // as the server sent it, so possibly 0
    std::vector<GuildWarDefendMarchStatus> AllianceWarWarnList;

    // Each warning pulses until the player has looked at it.
    bool show_defense_ainim = false;
    bool show_siege_ainim = false;
    bool show_alliancewar_ainim = true;

private:
    OPERATIONS(Start);

    bool marches_answered_ = false;
    bool stays_answered_ = false;
    bool sent_assists_answered_ = false;
    bool sieges_answered_ = false;

    // A start that the server has yet to answer.
    struct PendingStart {
        GAME_MSG command;
        uint32_t now_posx;
        uint32_t now_posy;
        std::vector<ArmyDeploy> now_march_soldier;
        bool storms = false;  // an alliance war march that attacks its castle
        // The wait's give-ups when it was sent: once they have grown, the player has been told that no answer came.
        uint32_t give_ups = 0;
        double sent_at = 0;                   // frame time
        Handle<WindowBase> sender;            // the deployment open when it was sent, a SoldierDeployWin
        bool allied = false;                  // the player was in an alliance when it was sent
        std::vector<uint64_t> known_marches;  // his marches when it was sent
    };

    void OnStart() override { Start(); }

    template <class Request>
    void SendStart(const Request& request, uint32_t x, uint32_t y, Army army);
    template <class Request>
    void SendTileStart(uint32_t x, uint32_t y, Army army);

    void PvpAttackerResult(const STC_GAMECMD_COMBAT_RESULT_PVP_T& notice);
    void PvpDefenderBeaten(const STC_GAMECMD_COMBAT_RESULT_PVP_T& notice);
    void OwnCityBeaten(COMBAT_TYPE type);
    void GatherMarchResult(const STC_GAMECMD_COMBAT_RESULT_WORLDRES_T& notice, bool is_mine);
    // The key of SentAssistMap.
    static std::string AssistKey(uint64_t account_id, uint32_t id);
    static void MarkOwnCity(bool besieged);
    void DropMarch(uint64_t event_id);
    void DropSiege(uint64_t char_id);
    // The siege is over: its details close, and any question asked from them.
    void EndSiege(uint64_t char_id);
    void GetMarchesBothWays();
    void AskForEveryList();
    // After a refusal of something that has ended: every list, the map around and the troops at home.
    void AskForTheMarches();
    void AnnounceReturn();
    void ModifyAssistStatus(uint32_t id, uint8_t status);
    void DeleteAssistTroops(uint64_t account_id, uint32_t id);

    // The player has been told that its answer had not come.
    static bool GivenUp(const PendingStart& start);
    // It was sent so long ago that nothing holds off for its answer.
    static bool Overdue(const PendingStart& start);

    std::deque<PendingStart> pending_starts_;  // oldest first
    // Starts whose answer the fallen link never brought: the realm may have taken them. The first march list over the
    // new link tells which went.
    std::deque<PendingStart> unsettled_starts_;
    void SettleStartsOverTheNewLink();
    // The alliance war castle that the player's troops were last called back from.
    struct {
        uint32_t x = 0;
        uint32_t y = 0;
    } recalled_castle_;
    bool refresh_march_ui = false;  // the next list of marches ends the wait for a start
    bool self_siege_deploy = false;
};

}  // namespace ostrevan
