/*
 * Plays a battle between two grids of blocks, one action to a Tick. InitialData must come first:
 * it lays out both sides and seeds the random draws. A Tick tests for the end, picks the side that
 * is behind in rounds or, on a tie, the one whose turn it is, lets its next block strike by its
 * kind, reports the action and closes finished rounds. Blows go through AttackResult, which makes
 * the draws and removes the fallen, so the order in which targets are visited affects the outcome.
 */
#include "troops/battle/simulation/battle_logic_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "troops/battle/simulation/combat_data.h"

namespace ostrevan {
namespace {

using Grid = BattleLogicManager::Grid;

// Held as double, which has both limits exactly; float would round the greater one up to
// 2147483648, and the cast below would overflow.
constexpr double kLeastInt = std::numeric_limits<int32_t>::min();
constexpr double kGreatestInt = std::numeric_limits<int32_t>::max();

// The nearest value that 32 bits can hold; 0 for what is not a number.
int32_t Saturated(double whole) {
    return std::isnan(whole) ? 0 : static_cast<int32_t>(std::clamp(whole, kLeastInt, kGreatestInt));
}

// The product is made in float and only then widened. 0.125 gives 12.5, which rounds to 12 in the
// default mode.
double Percent(float rate) { return std::nearbyint(static_cast<double>(rate * 100.0f)); }

bool IsAlive(const BattleMatrixData& block) { return block.Num > 0; }

BattleMatrixData* FrontMost(Grid& grid, int32_t column) {
    for (int32_t row = 0; row < BattleLogicManager::MAX_ROW; ++row) {
        if (auto& block = grid[BattleLogicManager::CellOf(row, column)]; IsAlive(block)) return &block;
    }
    return nullptr;
}

// The column opposite, or else the first in which anybody stands.
int32_t ColumnToCharge(Grid& enemy, int32_t own_column) {
    if (FrontMost(enemy, own_column)) return own_column;
    for (int32_t column = 0; column < BattleLogicManager::MAX_COLUMN; ++column) {
        if (FrontMost(enemy, column)) return column;
    }
    // Nobody stands: FrontMost finds nothing in this column either, so the callers strike nothing.
    return own_column;
}

std::vector<BattleMatrixData> BlocksOf(std::span<const CombatLogArmyUnit> units, const BattleRates& rates) {
    std::vector<BattleMatrixData> blocks;
    for (const CombatLogArmyUnit& unit : units) {
        const int32_t soldiers = Saturated(unit.nNum7);
        blocks.push_back({.PosX = static_cast<int32_t>(unit.nRow1),
                          .PosY = static_cast<int32_t>(unit.nCol2),
                          .SoldierID = static_cast<int32_t>(unit.nExcelID3),
                          .SoldierLevel = static_cast<int32_t>(unit.nLevel4),
                          .Atk = unit.fAtk5,
                          .Def = unit.fDef6,
                          .OriginalNum = soldiers,
                          .Num = soldiers});
        rates.ApplyTo(blocks.back());
    }
    return blocks;
}

}  // namespace

bool BattleRates::InRange() const {
    // A rate that is not a number fails both comparisons and so is out of range.
    return std::ranges::all_of(std::array{crit, resistance, avoid, accurate},
                               [](float rate) { return Percent(rate) >= kLeastInt && Percent(rate) <= kGreatestInt; });
}

void BattleRates::ApplyTo(BattleMatrixData& block) const {
    block.Crit = Saturated(Percent(crit));
    block.Resistance = Saturated(Percent(resistance));
    block.Avoid = Saturated(Percent(avoid));
    block.Accurate = Saturated(Percent(accurate));
}

void BattleLogicManager::Side::Deploy(bool attacker, std::span<const BattleMatrixData> matrix) {
    *this = {};
    for (int32_t row = 0; row < MAX_ROW; ++row) {
        // Cells that get no block below keep 0 soldiers but know their side and place.
        for (int32_t column = 0; column < MAX_COLUMN; ++column) blocks[CellOf(row, column)] = {attacker, row, column};
    }
    for (const BattleMatrixData& block : matrix) {
        if (block.PosX < 0 || block.PosX >= MAX_ROW || block.PosY < 0 || block.PosY >= MAX_COLUMN) continue;
        BattleMatrixData& cell = blocks[CellOf(block.PosX, block.PosY)];
        cell = block;
        // The side comes from the argument, whatever the block said.
        cell.Attack = attacker;
    }
}

bool BattleLogicManager::Side::HasSoldiers() const { return std::ranges::any_of(blocks, IsAlive); }

// The cursor stops one past the block returned and wraps from the last cell to the first, so the
// blocks of a side take turns in cell order.
BattleMatrixData* BattleLogicManager::Side::GetNextSoldierMatrix() {
    for (size_t step = 0; step < blocks.size(); ++step) {
        BattleMatrixData& block = blocks[next_cell];
        next_cell = (next_cell + 1) % blocks.size();
        if (block.Num != 0) return &block;
    }
    return nullptr;
}

// Empty cells count as finished. The other side is tested after an action too, because a kill may
// remove the last block that its round was waiting for.
void BattleLogicManager::Side::CheckRound() {
    if (!std::ranges::all_of(blocks, [](const auto& block) { return block.Num == 0 || block.FinishAtk; })) return;
    ++rounds;
    for (BattleMatrixData& block : blocks) block.FinishAtk = false;
}

void BattleLogicManager::InitialData(std::span<const BattleMatrixData> AttackMatrix,
                                     std::span<const BattleMatrixData> DefenseMatrix,
                                     std::vector<SoldierCounterData> CounterData, int32_t RandomSeed,
                                     bool AttackFirst) {
    counter_list_ = std::move(CounterData);
    // The remembered rate belongs to the old list.
    last_counter_.reset();
    random_ = BattleLogic::Random(RandomSeed);
    attack_first_ = AttackFirst;
    attack_.Deploy(true, AttackMatrix);
    defense_.Deploy(false, DefenseMatrix);
    battle_rst = COMBAT_RST::combat_result_none;
}

void BattleLogicManager::InitialData(const CombatData& combat, std::vector<SoldierCounterData> CounterData) {
    const BattleRates attack{combat.fAttackerCrit, combat.fAttackerResist, combat.fAttackerAvoid,
                             combat.fAttackerAccurate};
    const BattleRates defense{combat.fDefenderCrit, combat.fDefenderResist, combat.fDefenderAvoid,
                              combat.fDefenderAccurate};
    InitialData(BlocksOf(combat.AttackArmyArray, attack), BlocksOf(combat.DefenderArmyArray, defense),
                std::move(CounterData), static_cast<int32_t>(combat.nRand), combat.bAttackerFirst == 1);
}

bool BattleLogicManager::Tick() {
    if (IsBattleEnd()) return true;

    // With 3 attacking blocks, 1 defending, no losses and the attacker first, the order is A D A A
    // D: the defender ends its round at once and then waits until the attacker has caught up.
    const bool attacker_acts = attack_.rounds == defense_.rounds ? attack_first_ : attack_.rounds < defense_.rounds;
    Side& acting = attacker_acts ? attack_ : defense_;
    Side& other = attacker_acts ? defense_ : attack_;
    BattleMatrixData& actor = *acting.GetNextSoldierMatrix();  // both sides have soldiers, or the battle had ended

    // Copied before the blows and overwritten by the next action, so a listener that needs it
    // longer must keep its own copy.
    action_.AttackData = actor;
    action_.DefenseData.clear();
    switch (actor.SoldierID) {
        case SoldierKind::kSwordsman: SwordsManAttack(actor, other.blocks); break;
        case SoldierKind::kArcher: ArcherAttack(actor, other.blocks); break;
        case SoldierKind::kCavalry: CavalryAttack(actor, other.blocks); break;
        case SoldierKind::kCatapult: CatapultAttack(actor, other.blocks); break;
        default: break;
    }
    if (ShowAnimationCallBack) ShowAnimationCallBack(action_);

    // Set for unknown kinds too; otherwise their side's round could not end, and PlayToEnd might
    // not return.
    actor.FinishAtk = true;
    acting.CheckRound();
    other.CheckRound();
    attack_first_ = !attacker_acts;
    return false;
}

COMBAT_RST BattleLogicManager::PlayToEnd() {
    while (!Tick()) {
    }
    return battle_rst;
}

bool BattleLogicManager::IsBattleEnd() {
    const bool attacker_stands = attack_.HasSoldiers();
    const bool defender_stands = defense_.HasSoldiers();
    // The rounds of both sides are summed and halved downwards: 40 and 39 make 39, so play goes
    // on.
    if (attacker_stands && defender_stands && RoundsPlayed() < max_tick) return false;
    battle_rst = attacker_stands && !defender_stands ? COMBAT_RST::combat_result_win : COMBAT_RST::combat_result_lose;
    return true;
}

void BattleLogicManager::SwordsManAttack(const BattleMatrixData& actor, Grid& enemy) {
    if (auto* target = FrontMost(enemy, ColumnToCharge(enemy, actor.PosY))) AttackResult(actor, *target);
}

void BattleLogicManager::ArcherAttack(const BattleMatrixData& actor, Grid& enemy) {
    for (int32_t column = 0; column < MAX_COLUMN; ++column) {
        if (auto* target = FrontMost(enemy, column)) AttackResult(actor, *target);
    }
}

void BattleLogicManager::CavalryAttack(const BattleMatrixData& actor, Grid& enemy) {
    AttackColumn(actor, enemy, ColumnToCharge(enemy, actor.PosY));
}

void BattleLogicManager::CatapultAttack(const BattleMatrixData& actor, Grid& enemy) {
    // Cells are struck in the order 0, 3, 1, 4, 2, 5.
    for (int32_t column = 0; column < MAX_COLUMN; ++column) AttackColumn(actor, enemy, column);
}

void BattleLogicManager::AttackColumn(const BattleMatrixData& actor, Grid& enemy, int32_t column) {
    for (int32_t row = 0; row < MAX_ROW; ++row) {
        if (auto& target = enemy[CellOf(row, column)]; IsAlive(target)) AttackResult(actor, target);
    }
}

void BattleLogicManager::AttackResult(const BattleMatrixData& actor, BattleMatrixData& target) {
    BattleResultData row{.Attack = target.Attack,
                         .SoldierID = target.SoldierID,
                         .SoldierLevel = target.SoldierLevel,
                         .PosX = target.PosX,
                         .PosY = target.PosY};
    // Accuracy 10 against avoidance 30 gives a limit of 80, so a draw of 81 misses. The 64-bit sum
    // keeps extreme rates from overflowing. A miss takes one draw and a hit two, which shifts the
    // draws that follow.
    row.Miss = random_.Next(1, 100) > int64_t{actor.Accurate} + 100 - target.Avoid;
    if (!row.Miss) {
        float damage = actor.Atk * static_cast<float>(actor.Num) * CounterRate(actor.SoldierID, target.SoldierID);
        // Crit 50 against resistance 20 leaves 30: a draw of 30 or less doubles the damage.
        row.Crit = random_.Next(1, 100) <= int64_t{actor.Crit} - target.Resistance;
        if (row.Crit) damage += damage;
        row.Hurt = Saturated(std::ceil(damage));

        const float total = damage + target.Hurt;
        // Damage 47 on top of 6 carried makes 53; with Def 10 that kills 5 and carries 3. If Def
        // is 0, a positive total divides to infinity, which Saturated caps, and the block is wiped
        // out.
        const int32_t killed = std::max(Saturated(std::floor(total / target.Def)), 0);
        target.Hurt = total - target.Def * static_cast<float>(killed);
        target.Num -= std::min(target.Num, killed);
    }
    row.Num = target.Num;
    row.LastHurt = target.Hurt;
    action_.DefenseData.push_back(row);
}

float BattleLogicManager::CounterRate(int32_t attacker, int32_t defender) {
    if (!last_counter_ || last_counter_->SoldierID1 != attacker || last_counter_->CounterSoldierID2 != defender) {
        last_counter_ = {attacker, defender, GetCounterRate(attacker, defender)};
    }
    return last_counter_->CounterRate3;
}

// The first match wins if a pair is listed twice; a pair not listed fights at 1.
float BattleLogicManager::GetCounterRate(int32_t attacker, int32_t defender) const {
    for (const SoldierCounterData& counter : counter_list_) {
        if (counter.SoldierID1 == attacker && counter.CounterSoldierID2 == defender) return counter.CounterRate3;
    }
    return 1;
}

}  // namespace ostrevan
