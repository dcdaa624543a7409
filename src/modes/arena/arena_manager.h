#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/singleton.h"
#include "records/arena_records.h"

namespace ostrevan {

// The duel ladder: lords upload a defence, their mirror, and challenge one another's.
class ArenaManager : public Singleton<ArenaManager> {
public:
    static constexpr int32_t item_num_max = 10;  // rows of a rank page

    void GetChallengeData();
    void GetChallengeDataRst(const ArenaOpponents& reply);
    void GetRankData(uint32_t page_num, uint32_t page_size);
    void GetRankDataRst(const ArenaRankPage& reply);
    void GetMirrorData();
    void GetMirrorDataRst(const ArenaMirror& reply);
    void UploadMirrorData(std::span<const ArmyDeploy> army_array);
    void UploadMirrorDataRst(const STC_GAMECMD_UPLOAD_ARENA_T& reply);

    void ChallengeTarget(uint64_t account_id);
    void ChallengeTargetRst(const STC_GAMECMD_START_COMBAT_ARENA_T& reply);
    void ComplexCombatLogRst(const STC_GAMECMD_COMBAT_RESULT_ARENA_T& notice);
    void GetChallengeLog();
    void GetChallengeLogRst(const ArenaCombatLogs& reply);
    void BuyChallengeTime();
    void BuyChallengeTimeRst(const STC_GAMECMD_BUY_ARENA_FIGHT_T& reply);

    // Opens the speed-up window for the cool-down, which reports back through the other two.
    void AccCD();
    void AccCDRst(uint32_t sub_time);
    void InstanceAcc();

    bool CanChallenge() const { return challenge_left_time == 0 && left_challenge_times > 0; }
    // What a rank is worth; none unless the arena event runs.
    std::optional<uint64_t> EventScoreOf(uint32_t rank) const;

    std::vector<ArenaUnit> arena_list;  // the opponents on offer
    std::vector<ArmyDeploy> mirror_list;
    std::vector<ArenaUnit> rank_list;
    std::vector<ArenaCombatLog> challenge_log_list;
    uint32_t total_rank_num = 0;
    bool upload_troops = false;
    uint32_t my_rank = 0;
    uint32_t left_challenge_times = 0;
    uint32_t buy_challenge_times = 0;
    uint32_t challenge_left_time = 0;  // as of the last update
    uint32_t challenge_cd = 0;
    int64_t challenge_cd_end = 0;
    uint32_t challenge_multiple = 0;
    uint8_t event_open = 0;

private:
    void SetCoolDown(uint32_t seconds);
};

}  // namespace ostrevan
