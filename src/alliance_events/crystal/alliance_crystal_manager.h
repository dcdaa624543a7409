#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "connection/wire/codec.h"
#include "engine/singleton.h"
#include "records/crystal_cave_records.h"

namespace ostrevan {

// The crystal caves that alliances fight over, and the position that the player holds in one of them.
class AllianceCrystalManager : public Singleton<AllianceCrystalManager> {
public:
    static constexpr uint32_t STAGE_MAX = 10;

    void GetStatus();
    // Every list that arrives shows the cave scene.
    void GetCrystalCave(bool show_loading);
    void GetCaveDefenderList(uint32_t cave_id);
    void GetDefenderDeploy(uint32_t cave_id, uint32_t position);
    void GetCaveNPC(uint32_t cave_id);
    void StartCombat(uint32_t cave_id, std::span<const ArmyDeploy> army_array);
    // Takes a free position, or changes the troops on the player's own.
    void DefendArmy(uint32_t cave_id, uint32_t position, std::span<const ArmyDeploy> army_array);
    void RecallArmy(uint32_t cave_id, uint32_t position);

    void GetStatusRst(const STC_GAMECMD_GLOBAL_MINE_GET_STATUS_T& reply);
    void GetCrystalCaveRst(const CaveList& reply);
    void GetCaveDefenderListRst(const CaveDefenders& reply);
    void GetDefenderDeployRst(const CaveDefenderArmy& reply);
    void GetCaveNPCRst(const CaveGuard& reply);
    void StartBattleRst(const STC_GAMECMD_START_COMBAT_GLOBAL_MINE_T& reply);
    void ComplexCombatLogRst(ByteView buff);
    void DefendArmyRst(const STC_GAMECMD_DEFEND_GLOBAL_MINE_T& reply);
    void ChangeDefendArmyRst(const STC_GAMECMD_CHANGE_ARMY_DEPLOY_GLOBAL_MINE_T& reply);
    void RecallArmyRst(const STC_GAMECMD_RECALL_ARMY_GLOBAL_MINE_T& reply);
    void BattleNotify(const STC_GAMECMD_COMBAT_RESULT_NOTIFY_GLOBAL_MINE_T& notice);
    void EventOverNotify();

    std::vector<GlobalMine> CrystalCaveList;
    int64_t reset_time = 0;
    int64_t buff_time = 0;

    // Of the cave whose defenders were listed last.
    std::map<uint32_t, GlobalMinePlayer> CaveDefenderMap;
    std::string now_alliance_name;
    uint64_t now_alliance_id = 0;
    int64_t reward_time = 0;
    bool occupy_this_cave = false;
    uint32_t defender_postion = 0;

    uint32_t occupy_cave_id = 0;
    // The player's stationed troops, which the deployment window counts as at hand.
    std::vector<ArmyDeploy> my_deploy_array;

private:
    void OnStart() override { GetStatus(); }

    void ReloadCave();
    void LeavePosition();

    uint32_t now_cave_id = 0;        // of the last attack, defence or recall sent
    bool sent_in_alliance_ = false;  // the player was in an alliance as the last attack or defence went
};

}  // namespace ostrevan
