#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/singleton.h"
#include "records/reset_records.h"
#include "records/treasure_records.h"

namespace ostrevan {

// The buried treasure: a team gathers in a room, each member places an army, and the leader sends them one at a time
// against the five levels of a stage.
class BTManager : public Singleton<BTManager> {
public:
    static constexpr uint32_t item_num_max = 5;  // members of a full team

    // Opens the run under way, the player's room, or the list of stages.
    void OpenBTStageWin();
    // False when it could not be sent.
    bool ReqBTStatus();
    void ReqBTStatusRst(const STC_GAMECMD_GET_BURIED_TREASURE_STATUS_T& reply);
    // Marks the city's button when there is something to do. It never takes the mark away.
    void CheckPrompt();
    void OpenResetTryNumWin();
    void ResetTryNumRst(const ResetTriesReply& reply);

    // Teams.
    void ReqTeamList();
    void ReqTeamListRst(const TreasureTeams& reply);
    void ReqTeamInfo(bool open_room, uint64_t instance, bool show_loading);
    void ReqTeamInfoRst(const TreasureMembers& reply);
    void CreateTeam();
    void CreateTeamRst(const STC_GAMECMD_CREATE_BURIED_TREASURE_T& reply);
    void JoinTeam(uint64_t instance_id);
    void JoinTeamRst(const STC_GAMECMD_JOIN_BURIED_TREASURE_T& reply);
    void QuitBT(uint8_t ForceExit);
    void QuitBTRst(const STC_GAMECMD_EXIT_BURIED_TREASURE_T& reply);
    void FireMember(uint64_t account_id);
    void FireMemberRst(const STC_GAMECMD_BURIED_TREASURE_KICK_PLAYER_T& reply);
    void DestroyBTRst(const STC_GAMECMD_DESTROY_BURIED_TREASURE_T& notice);

    // Armies. Without `check`, the player's own opens the deployment window.
    void ReqArmyInfo(bool check, uint64_t account_id);
    void ReqArmyInfoRst(const TreasureMemberArmy& reply);
    void ReqDeployTroops(std::span<const ArmyDeploy> army_array);
    void ReqDeployTroopsRst(const STC_GAMECMD_BURIED_TREASURE_CONFIG_ARMY_T& reply);

    // The run.
    void ReqStartBT();
    void ReqStartBTRst(const STC_GAMECMD_START_BURIED_TREASURE_T& reply);
    void ReqLevelData();
    void ReqLevelDataRst(const TreasureLevelStatus& reply);
    void CheckLevelTroops();
    void CheckLevelTroopsRst(const TreasureGuards& reply);
    void AttackBT(uint64_t account_id);
    void AttackBTRst(const STC_GAMECMD_START_COMBAT_BURIED_TREASURE_T& reply);
    void AttackResult(const STC_GAMECMD_COMBAT_RESULT_BURIED_TREASURE_T& notice);
    void GetBattleLog();
    void GetBattleLogRst(const STC_GAMECMD_GET_COMBAT_LOG_BURIED_TREASURE_T& reply);
    void BattleCountDownEnd(const STC_GAMECMD_MARCH_BACK_BURIED_TREASURE_T& notice);
    void AnalyzeLootStr(std::string_view str);
    void WarnOfWhatTheBagCannotCount() const;

    static bool IsMe(uint64_t account_id);
    bool IsLeader(uint64_t account_id) const { return account_id == bt_status.nCreatorID10; }
    bool ILead() const { return IsMe(bt_status.nCreatorID10); }
    bool IsWaiting() const { return bt_status.nInstanceStatus9 == BT_STATUS::instance_status_none; }
    bool IsUnderWay() const;
    bool CheckMeInTeam() const;

    STC_GAMECMD_GET_BURIED_TREASURE_STATUS_T bt_status;
    int64_t team_left_time = 0;  // when the wait in the room ends
    uint32_t now_stage = 0;
    std::vector<BuriedTreasureList> team_list;
    std::vector<BuriedTreasureTeam> member_list;  // of the team last asked about, which may be another's
    std::vector<BuriedTreasureLoot> loot_list;
    std::vector<ArmyDeploy> my_deploy_array;  // the army last asked about
    STC_GAMECMD_GET_BURIED_TREASURE_LEVEL_STATUS_T level_status;
    int64_t march_back_time = 0;  // when the army that is out returns

private:
    void OnStart() override { ReqBTStatus(); }
    void SureResetTryNum();
    void EnterTeam(uint64_t instance_id);
    void ForgetTeam();
    void RefreshMembers();
    void ModifyTeamMemberInfo(uint64_t account_id, BT_PLAYER_STATUS status, uint32_t force);
    void ModifyTeamMemberStatus(BT_PLAYER_STATUS status);
    void DeleteTeamMember(uint64_t account_id);

    // What the next status, team or army reply is to do.
    bool open_bt_win = false;
    bool open_room_win = false;
    bool check_or_deploy = false;
};

}  // namespace ostrevan
