#pragma once

#include <span>

#include "connection/wire/bytes.h"
#include "engine/singleton.h"
#include "records/army_units.h"
#include "records/guild_instance_records.h"

namespace ostrevan {

// The alliance instance: a chain of armies that the members wear down together.
class GuildInstanceManager : public Singleton<GuildInstanceManager> {
public:
    void OpenInstanceScene();
    void GetInstanceInfo(bool show_loading);
    void GetInstanceInfoRst(const InstanceStatus& reply);
    void GetInstanceDetailInfo(uint32_t stage);
    void GetInstanceDetailInfoRst(const InstanceStageArmy& reply);
    void StartCombat(uint32_t stage, std::span<const ArmyDeploy> army_array);
    void StartBattleRst(const STC_GAMECMD_START_COMBAT_ELITECHALLENGE_T& reply);
    void ComplexCombatLogRst(ByteView buff);
    void GetReward(uint32_t stage);
    void GetRewardRst(const STC_GAMECMD_FETCH_ELITE_CHALLENGE_AWARD_T& reply);
    void AddChallengeTry();
    void AddChallengeTryRst(const STC_GAMECMD_RESET_ELITE_CHALLENGE_T& reply);

    uint32_t left_num = 0;  // tries

private:
    uint32_t now_stage = 0;  // of the last battle started
};

}  // namespace ostrevan
