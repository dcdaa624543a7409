/*
 * Moves stacks over a shared grid map and works out the damage of their blows. Place and Move both
 * go through Hold, which enters the cell in the map and rebuilds the list that CanAttack searches.
 * Attack only returns its damage; hit points change when the caller passes a new value to SetHP.
 */
#include "troops/battle/calculator/warrior.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ostrevan::TinyWar {
namespace {

// Args come from the event alone, so a braced list such as {Pos, to, this} can turn into the
// event's argument struct.
template <class... Args>
void Raise(const std::function<void(Args...)>& event, const std::type_identity_t<Args>&... args) {
    if (event) event(args...);
}

// The more uneven the strengths, the fewer blows the fight takes.
float CalculateAttackRatio(float own, float other) {
    if (own == 0 || other == 0) return 2;
    // 300 against 100 gives odds of 3 and so 3 blows; 150 against 100 rounds up to 2 and takes 4;
    // 500 against 100 is out of range and takes 2.
    const float odds = std::max(std::ceil(own / other), std::ceil(other / own));
    if (odds < 1 || odds > 4) return 2;
    return odds <= 2 ? 4 : 3;
}

}  // namespace

Warrior::Warrior(GridMap& grid, TagType side, WarriorType kind, float force)
    : Force(force),
      Face(side == TagType::Left ? Direction::Right : Direction::Left),
      ArmType(kind),
      Tag(side),
      grid_(grid),
      hp_(force) {}

void Warrior::Place(Position cell) {
    Pos = cell;
    Hold(cell);
}

void Warrior::Hold(Position cell) {
    aim_ = cell;
    grid_[cell] = Tag;
    // AtkDistance is read only here, so set it before Place or Move.
    attack_grid_.clear();
    for (int32_t distance = 1; distance <= AtkDistance; ++distance) {
        std::ranges::copy(CellsAt(cell, distance), std::back_inserter(attack_grid_));
    }
}

std::vector<Position> Warrior::CellsAt(Position cell, int32_t distance) const {
    return {{cell.x + distance, cell.y}, {cell.x - distance, cell.y}};
}

// The row shifts by 1 whatever the distance: from (2,2), distance 2 adds (4,3) and (0,1) to (4,2)
// and (0,2).
std::vector<Position> Chief::CellsAt(Position cell, int32_t distance) const {
    std::vector<Position> cells = Warrior::CellsAt(cell, distance);
    cells.insert(cells.end(), {{cell.x + distance, cell.y + 1}, {cell.x - distance, cell.y - 1}});
    return cells;
}

bool Warrior::CanAttack(Position cell) const { return std::ranges::find(attack_grid_, cell) != attack_grid_.end(); }

void Warrior::SetHP(float hp) {
    if (hp_ != 0 && hp_ != hp) Raise(OnHPChanged, hp);
    hp_ = hp;
}

void Warrior::TurnFace(Position towards) {
    if (towards.x == Pos.x) return;
    const Direction facing = Pos.x < towards.x ? Direction::Right : Direction::Left;
    if (std::exchange(Face, facing) != facing) Raise(OnFaceChanged, facing);
}

void Warrior::Move(Position to) {
    isAttack = false;
    isMove = true;
    TurnFace(to);
    Raise(OnMove, {Pos, to, this});
    // Erasing before Hold keeps the map entry when `to` is the cell already held.
    grid_.erase(aim_);
    Hold(to);
}

void Warrior::StandBy() const { Raise(OnStandBy); }

void Warrior::Die() {
    isAttack = isMove = isAlive = false;
    grid_.erase(aim_);
    Raise(OnDie);
}

float Warrior::Attack(Warrior& enemy) {
    TurnFace(enemy.Pos);
    isAttack = true;
    isMove = false;
    // Attacked still names the previous target here. For the same enemy Atk is reused, even after
    // hit points have changed.
    const float damage = &enemy == Attacked ? Atk : DamageAgainst(enemy);
    Raise(OnAttackBegin, {this, &enemy});
    Attacked = &enemy;
    return Atk = damage;
}

float Warrior::DamageAgainst(const Warrior& enemy) const {
    // Archers against cavalry, both with 100 of 100: own is 120, other 100, the odds 2 and the
    // blows 4, so the damage is 0.5 * min(30, 25) = 12.5.
    const float own = Counter(*this, enemy) * hp_;
    const float other = Counter(enemy, *this) * enemy.hp_;
    const float gap = std::abs(other - own);
    const bool evenly_matched = gap <= Force / 5 && gap <= enemy.Force / 5;
    // `other` includes the enemy's counter rate, which is at least 1, so it covers all the hit
    // points left.
    const bool finishing_blow = enemy.hp_ <= enemy.Force * 0.25f && (evenly_matched || other <= own / 5);
    if (finishing_blow) return other;

    const float blows = CalculateAttackRatio(own, other);
    return Config::WARRIOR_ATTACK_MAP[static_cast<size_t>(ArmType)] * std::min(own / blows, other / blows);
}

float Warrior::Counter(const Warrior& attacker, const Warrior& defender) {
    if (attacker.ArmType == WarriorType::LeaderSwordsmen) throw std::out_of_range("A leader has no battle figures");
    if (defender.ArmType == WarriorType::LeaderSwordsmen) return 1;
    return Config::WARRIOR_COUNTER_MAP[static_cast<size_t>(attacker.ArmType)][static_cast<size_t>(defender.ArmType)];
}

std::string Warrior::ToString() const {
    const auto side = [](bool left) { return left ? "Left" : "Right"; };
    const auto flag = [](bool set) { return set ? "True" : "False"; };
    return fmt::format("Warrior= name:{}, tag:{}, face:{}, isalive:{}, isattack:{}, ismove:{}, pos:{}, hp:{}", Name,
                       side(Tag == TagType::Left), side(Face == Direction::Left), flag(isAlive), flag(isAttack),
                       flag(isMove), Pos.ToString(), hp_);
}

void AttackEnemyCollection::Push(Warrior& enemy) {
    const auto rank = [this](const Warrior* each) {
        return std::pair(Util::Distance(owner_.Pos, each->Pos), each->Pos);
    };
    // With 2 places and distances 3 and 5 held, a push at 4 lands between them and 5 drops out.
    nearest_.insert(std::ranges::upper_bound(nearest_, rank(&enemy), {}, rank), &enemy);
    if (nearest_.size() > capacity_) nearest_.pop_back();
}

Warrior* AttackEnemyCollection::Pop() {
    if (nearest_.empty()) return nullptr;
    Warrior* first = nearest_.front();
    nearest_.erase(nearest_.begin());
    return first;
}

}  // namespace ostrevan::TinyWar
