#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "connection/wire/bytes.h"
#include "records/combat_records.h"
#include "tables/troop_tables.h"
#include "troops/battle/simulation/random.h"

namespace ostrevan {

struct CombatData;

// The values of a block's SoldierID. A log may hold others, which never attack.
namespace SoldierKind {
inline constexpr int32_t kSwordsman = 1;
inline constexpr int32_t kArcher = 2;
inline constexpr int32_t kCavalry = 3;
inline constexpr int32_t kCatapult = 4;
}  // namespace SoldierKind

// One block of troops on its side's grid.
struct BattleMatrixData {
    bool Attack = true;  // of the attacking side
    int32_t PosX = 0;    // the row; 0 is the front
    int32_t PosY = 0;    // the column
    int32_t SoldierID = 0;
    int32_t SoldierLevel = 0;
    float Atk = 0;
    float Def = 0;  // the damage that kills one soldier
    int32_t OriginalNum = 0;
    int32_t Num = 0;
    int32_t Crit = 0;  // this and the next three are the side's, in percent
    int32_t Resistance = 0;
    int32_t Avoid = 0;
    int32_t Accurate = 0;
    float Hurt = 0;          // damage that has not killed a soldier yet
    bool FinishAtk = false;  // has acted in this round
};

// What one target suffered in one action.
struct BattleResultData {
    bool Attack = false;
    int32_t SoldierID = 0;
    int32_t SoldierLevel = 0;
    int32_t Hurt = 0;  // the damage, rounded up
    bool Miss = false;
    bool Crit = false;
    int32_t PosX = 0;
    int32_t PosY = 0;
    int32_t Num = 0;     // soldiers left
    float LastHurt = 0;  // damage carried to the next hit
};

struct BattleTickData {
    BattleMatrixData AttackData;
    std::vector<BattleResultData> DefenseData;
};

// A side's rates as they travel: 0.05 is 5 %.
struct BattleRates {
    float crit = 0;
    float resistance = 0;
    float avoid = 0;
    float accurate = 0;

    // Whether each is a percentage that 32 bits can hold.
    bool InRange() const;
    // Gives them to a block as whole percentages, a half going to the even neighbour.
    void ApplyTo(BattleMatrixData& block) const;
};

// Plays a battle one action at a time. The server makes the same calculation, so the order of the draws and of every
// single-precision operation is part of the protocol. Any input is safe: a log may come from another player.
class BattleLogicManager {
public:
    static constexpr int32_t MAX_ROW = 2;
    static constexpr int32_t MAX_COLUMN = 3;
    static constexpr int32_t max_tick = 40;  // rounds, after which the attacker has lost

    using Grid = std::array<BattleMatrixData, MAX_ROW * MAX_COLUMN>;
    static constexpr size_t CellOf(int32_t row, int32_t column) {
        return static_cast<size_t>(row * MAX_COLUMN + column);
    }

    // A block outside the grid is left out; of two in one cell the later fights.
    void InitialData(std::span<const BattleMatrixData> AttackMatrix, std::span<const BattleMatrixData> DefenseMatrix,
                     std::vector<SoldierCounterData> CounterData, int32_t RandomSeed, bool AttackFirst);
    void InitialData(const CombatData& combat, std::vector<SoldierCounterData> CounterData);

    // Performs one action, or returns true when the battle is over.
    bool Tick();
    COMBAT_RST PlayToEnd();

    // The same calculation over bytes, in the records of calculator/byte_interface.h. StartBattle follows a kReady.
    enum class SetUp : int32_t { kReady = 0, kNotFourCounters = -1, kBlocksMismatch = -2, kUnreadable = -3 };
    SetUp InitialServerData(ByteView soldier_data, ByteView counter_data);
    Bytes StartBattle();

    const Grid& Blocks(bool attacker) const { return (attacker ? attack_ : defense_).blocks; }
    int32_t AttackRound() const { return attack_.rounds; }
    int32_t DefenseRound() const { return defense_.rounds; }
    int32_t RoundsPlayed() const { return (AttackRound() + DefenseRound()) / 2; }
    float GetCounterRate(int32_t attacker, int32_t defender) const;

    // Called in each action, once the grids are up to date.
    std::function<void(const BattleTickData&)> ShowAnimationCallBack;
    COMBAT_RST battle_rst = COMBAT_RST::combat_result_none;

private:
    struct Side {
        Grid blocks;
        int32_t rounds = 0;
        size_t next_cell = 0;  // where the search for its next acting block begins

        void Deploy(bool attacker, std::span<const BattleMatrixData> matrix);
        bool HasSoldiers() const;
        BattleMatrixData* GetNextSoldierMatrix();
        void CheckRound();
    };

    bool IsBattleEnd();
    void SwordsManAttack(const BattleMatrixData& actor, Grid& enemy);
    void ArcherAttack(const BattleMatrixData& actor, Grid& enemy);
    void CavalryAttack(const BattleMatrixData& actor, Grid& enemy);
    void CatapultAttack(const BattleMatrixData& actor, Grid& enemy);
    void AttackColumn(const BattleMatrixData& actor, Grid& enemy, int32_t column);
    void AttackResult(const BattleMatrixData& actor, BattleMatrixData& target);
    float CounterRate(int32_t attacker, int32_t defender);

    BattleLogic::Random random_{0};
    std::vector<SoldierCounterData> counter_list_;
    // The rate last looked up: an archer or a catapult mostly strikes one kind after another.
    std::optional<SoldierCounterData> last_counter_;
    Side attack_;
    Side defense_;
    bool attack_first_ = true;  // who acts when both have played as many rounds
    BattleTickData action_;
};

}  // namespace ostrevan
