#pragma once

#include <vector>

#include "engine/singleton.h"
#include "foundation/reward_names.h"
#include "records/rank_records.h"

namespace ostrevan {

// The page of a ranking that was last received.
template <class Unit>
struct LordRanking {
    Unit mine;
    std::vector<Unit> rows;
    uint32_t total_num = 0;
};

// The server's rankings of lords.
class RankManager : public Singleton<RankManager> {
public:
    static constexpr uint32_t max_num = 200;
    static constexpr uint32_t page_size = 10;

    // The window asks again whenever its tab or period changes, so rankings of one kind share a list.
    LordRanking<RankArmyForceUnit> ForceRankList;
    LordRanking<RankVictorPathStarUnit> VpRankList;
    LordRanking<RankKilledArmyForceUnit> TroopKillRankList;

    // Pages count from 0.
    void GetMaxForceRankInfo(uint32_t page_num);
    void GetTotalForceRankInfo(uint32_t page_num);
    void GetVPRankInfo(uint32_t page_num);
    void GetTroopKillRank(TROOP_KILL_TYPE period, uint32_t page_num);

    void GetForceRankInfoRst(const ForceRankPage& page);
    void GetVPRankInfoRst(const StarRankPage& page);
    void GetTroopKillRankRst(const KillRankPage& page);
};

}  // namespace ostrevan
