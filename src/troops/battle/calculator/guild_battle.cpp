/*
 * Fights a battle on a grid, tick by tick. Blows and moves do not take effect when they are
 * decided: Act and WarriorOnMove file them in scheduled_ under a later tick, and CoordinateData
 * applies them when that tick starts, before anybody acts. The lines, the acting order and the
 * scheduled records all point into warriors_. Random numbers come from the one generator that
 * Prepare seeds, so adding, dropping or reordering a draw changes the rest of the battle.
 */
#include "troops/battle/calculator/guild_battle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace ostrevan::TinyWar {
namespace {

constexpr float kLeastHitPoints = 0.0001f;
// Far beyond any field, and near enough for distances and results to fit their integers.
constexpr int32_t kFarthestPlace = 1 << 24;
constexpr float kGreatestForce = 1e12f;

int32_t ReachOf(WarriorType kind) { return kind == WarriorType::Archers || kind == WarriorType::Catapults ? 2 : 1; }

bool AreFoes(const Warrior& a, const Warrior& b) { return a.Tag != b.Tag && a.isAlive && b.isAlive; }

// True for an empty line as well, so a side without stacks has lost from the start.
bool AllWarriorDie(const GuildBattle::Warriors& warriors) { return std::ranges::none_of(warriors, &Warrior::isAlive); }

float CalAliveForce(const GuildBattle::Warriors& warriors) {
    float force = 0;
    for (const Warrior* warrior : warriors) {
        if (warrior->isAlive) force += warrior->HP();
    }
    Util::Print(fmt::format("force left:{}", force));
    return force;
}

void Apply(const PositionTickArgs& step) {
    // The warrior may have died after the move was scheduled.
    if (!step.warrior->isAlive) return;
    step.warrior->Pos = step.position;
    step.warrior->isMove = !step.HasArrive;
}

void Apply(const VitalityTickArgs& blow) {
    // Cleared even when the target is already dead; otherwise the attacker could not strike again.
    blow.Attack->isAttack = false;
    Warrior& target = *blow.BeAttack;
    if (!target.isAlive) return;
    const float counter = Warrior::Counter(target, *blow.Attack);
    // Equals the hit points less Damage / counter: 100 points, a counter of 2 and a damage of 50
    // leave (200 - 50) / 2 = 75. Another form of the sum may round differently and change results.
    target.SetHP((counter * target.HP() - blow.Damage) / counter);
    // A remainder of 0.0001 or less is death, so rounding keeps nobody alive.
    if (target.HP() - kLeastHitPoints > 0) return;
    target.SetHP(0);
    target.Die();
}

}  // namespace

std::string VitalityTickArgs::ToString() const {
    return fmt::format("attack:{}\t\t\tbeAttack:{}\t\t\tdamage:{}", Attack->ToString(), BeAttack->ToString(), Damage);
}

std::string PositionTickArgs::ToString() const {
    return fmt::format("warrior:{}\t\t\tposition:{}\t\t\tarriave:{}", warrior->ToString(), position.ToString(),
                       HasArrive ? "True" : "False");
}

void GuildBattle::Prepare(int32_t seed) {
    random_ = BattleLogic::Random(seed);
    scheduled_.clear();
    grid_.clear();
    left_ = right_ = acting_order_ = {};
}

Warrior& GuildBattle::Enlist(TagType side, WarriorType kind, float force) {
    Warriors& line = side == TagType::Left ? left_ : right_;
    // A deque does not move its elements when it grows at the end, so the pointers kept in the
    // lines stay valid. A vector would break them.
    Warrior& warrior = warriors_.emplace_back(grid_, side, kind, force);
    warrior.Name = fmt::format("{}{}", side == TagType::Left ? "Left" : "Right", line.size());
    warrior.OnMove = [this](const MoveEventArgs& move) { WarriorOnMove(move); };
    line.push_back(&warrior);
    return warrior;
}

void GuildBattle::ConvertToWarriorList(std::vector<BattleWarrior> stacks, TagType side) {
    // The comparisons are also false for a force that is NaN. Places are widened before std::abs,
    // which cannot negate the least 32-bit integer. All stacks are checked before the first is
    // placed.
    const auto is_sane = [](const BattleWarrior& stack) {
        return std::abs(int64_t{stack.TeamID}) < kFarthestPlace && std::abs(int64_t{stack.Sequence}) < kFarthestPlace &&
               std::abs(stack.Force) < kGreatestForce;
    };
    if (!std::ranges::all_of(stacks, is_sane)) throw std::out_of_range("A stack's place or strength is out of range");
    // Orders by team, then by sequence: with five to a team, team 2 and sequence 3 give 5 + 2 = 7.
    // Stacks with equal keys keep their input order, which keeps the battle repeatable.
    std::ranges::stable_sort(stacks, {}, [](const BattleWarrior& stack) {
        return (stack.TeamID - 1) * Config::MAX_WARRIOR_SPACE + stack.Sequence - 1;
    });

    const int32_t middle = config_.GRID_COLUMN_COUNT / 2;
    for (const BattleWarrior& stack : stacks) {
        // The sides mirror each other around the middle. With a middle of 10, a half space of 2
        // and team 1, away is 3: left stands in column 7, right in column 12, and 2 * 2 columns
        // lie free between them.
        const int32_t away = config_.MIN_HALF_SPACE + stack.TeamID;
        Warrior& warrior = Enlist(side, stack.ArmType, stack.Force);
        warrior.ID = stack.ID;
        warrior.Place(
            {side == TagType::Left ? middle - away : middle + away - 1, Config::GRID_ROW_COUNT - stack.Sequence});
        // Given after the cell, so that nobody strikes before his first move. Results depend on that.
        warrior.AtkDistance = ReachOf(stack.ArmType);
    }
}

bool GuildBattle::Tick() {
    // Counts calls, the last one included, while tick_ counts the ticks played and serves as the
    // key of scheduled_.
    ++tick_calls_;
    if (CheckGameOver()) return true;

    // The sides take turns at acting first, the left one on even ticks.
    const bool left_first = tick_ % 2 == 0;
    acting_order_ = left_first ? left_ : right_;
    std::ranges::copy(left_first ? right_ : left_, std::back_inserter(acting_order_));
    CoordinateData(tick_);
    for (Warrior* warrior : acting_order_) Act(*warrior);
    if (OnTick) OnTick(tick_);
    ++tick_;
    return false;
}

bool GuildBattle::CheckGameOver() {
    if (ExceedMaxTick()) {
        // Kept in a variable so that the left side's force is always printed first. Equal forces
        // give the left side the win.
        const float left_force = CalAliveForce(left_);
        left_won_ = left_force >= CalAliveForce(right_);
        return true;
    }
    if (!AllWarriorDie(left_) && !AllWarriorDie(right_)) return false;
    // Called for its printed line alone.
    CalAliveForce(acting_order_);
    // Blows of the same tick can kill the last warriors of both sides, and then the left side has
    // not won.
    left_won_ = !AllWarriorDie(left_);
    return true;
}

void GuildBattle::CoordinateData(int32_t tick) {
    // Taking the records out of the map makes sure that they are applied once. They run in the
    // order in which they were filed.
    const auto due = scheduled_.extract(tick);
    if (due.empty()) return;
    for (const TickArgs& record : due.mapped()) std::visit([](const auto& each) { Apply(each); }, record);
}

// Null means no preference, and Act then strikes the first foe in reach in acting order. Otherwise
// Act passes over the other foes in reach.
Warrior* GuildBattle::PreferredTarget(const Warrior& warrior) const {
    if (warrior.AtkDistance < 2 || warrior.isMove) return nullptr;
    AttackEnemyCollection in_reach(warrior, 1);
    for (Warrior* enemy : acting_order_) {
        if (AreFoes(warrior, *enemy) && warrior.CanAttack(enemy->Pos)) in_reach.Push(*enemy);
    }
    Warrior* nearest = in_reach.Pop();
    return nearest && nearest->Pos.y == warrior.Pos.y ? nearest : nullptr;
}

void GuildBattle::Act(Warrior& warrior) {
    if (!warrior.isAlive) return;
    const Warrior* preferred = PreferredTarget(warrior);
    AttackEnemyCollection near(warrior);
    bool enemy_is_arriving = false;
    for (Warrior* enemy : acting_order_) {
        if (!AreFoes(warrior, *enemy)) continue;
        if (!warrior.CanAttack(enemy->Pos) || warrior.isAttack || warrior.isMove) {
            // Foes that cannot be struck now are kept as goals for a move.
            near.Push(*enemy);
            enemy_is_arriving = enemy_is_arriving || warrior.CanAttack(enemy->AimPos());
        } else if (!preferred || enemy == preferred) {
            const float damage = warrior.Attack(*enemy);
            // The damage is fixed now but lands on the next tick, even if the attacker dies in
            // between.
            scheduled_[tick_ + 1].push_back(VitalityTickArgs{&warrior, enemy, damage});
            break;
        }
    }
    if (warrior.isAttack) return;
    if (enemy_is_arriving) return warrior.StandBy();
    if (warrior.isMove) return;
    // Each failed try may have used up a random number, so the order of the goals affects later
    // rolls too.
    while (const Warrior* enemy = near.Pop()) {
        if (MoveWarrior(warrior, *enemy)) return;
    }
    warrior.StandBy();
}

bool GuildBattle::MoveWarrior(Warrior& mover, const Warrior& target) {
    const Position from = mover.Pos;
    const Position to = target.AimPos();
    // Stand means that no way is blocked. The first entry is for the rows and the second for the
    // columns.
    std::array blocked{MoveAction::Stand, MoveAction::Stand};

    if (from.y != to.y && !Util::isType<Chief>(mover)) {
        blocked[0] = from.y > to.y ? MoveAction::Down : MoveAction::Up;
        if (const Position cell{from.x, from.y > to.y ? from.y - 1 : from.y + 1}; CanMoveTo(cell)) {
            mover.TurnFace(target.Pos);
            mover.Move(cell);
            return true;
        }
    }

    const Position back{from.x - 1, from.y};
    const Position forth{from.x + 1, from.y};
    if (from.x != to.x) blocked[1] = from.x > to.x ? MoveAction::Backward : MoveAction::Forward;
    // In the target's own column the step goes back if that cell is unoccupied, else forth.
    const bool goes_back = from.x == to.x ? !grid_.contains(back) : from.x > to.x;
    return TryMove(mover, goes_back ? back : forth) || MoveAtRandom(mover, to, blocked);
}

bool GuildBattle::MoveAtRandom(Warrior& mover, Position target, std::array<MoveAction, 2> blocked) {
    const auto [x, y] = mover.Pos;
    switch (GetRandomMoveAction(mover, blocked)) {
        // A random step along the row never leads away from the target's column; from that very
        // column both ways are open.
        case MoveAction::Forward: return x <= target.x && TryMove(mover, {x + 1, y});
        case MoveAction::Backward: return x >= target.x && TryMove(mover, {x - 1, y});
        case MoveAction::Up: return TryMove(mover, {x, y + 1});
        case MoveAction::Down: return TryMove(mover, {x, y - 1});
        case MoveAction::Stand: break;
    }
    return false;
}

MoveAction GuildBattle::GetRandomMoveAction(const Warrior& warrior, std::array<MoveAction, 2> blocked) {
    constexpr auto kStand = static_cast<size_t>(MoveAction::Stand);
    Config::Weights weights =
        Util::isType<Warrior>(warrior) ? Config::COMMON_WARRIOR_PATHFIND_RATIO : Config::CHIEF_WARRIOR_PATHFIND_RATIO;
    // A way that was blocked is not tried again, and its opposite gains less than the others.
    for (const MoveAction action : blocked) {
        const auto way = static_cast<size_t>(action);
        for (size_t i = 0; i < weights.size(); ++i) {
            if (i == kStand || i / 2 != way / 2) {
                // A Stand entry triples all weights alike and so changes no chance. With weights
                // of 1 and Forward blocked, Forward drops to 0, Backward rises to 1.5 and the
                // others to 3.
                weights[i] *= 3;
            } else {
                weights[i] = i == way ? 0 : weights[i] + 0.5f;
            }
        }
    }

    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    const auto roll = static_cast<float>(random_.NextDouble());
    float bound = 0;
    // Each action owns a slice of the range from 0 to 1: with shares of 0.2 and 0.3, a roll of 0.4
    // falls below the second bound, 0.5. Stand takes what is left, rounding losses included.
    for (size_t i = 0; i < kStand; ++i) {
        bound += weights[i] / total;
        if (roll < bound) return static_cast<MoveAction>(i);
    }
    return MoveAction::Stand;
}

bool GuildBattle::CanMoveTo(Position cell) const {
    return cell.x >= 0 && cell.x < config_.GRID_COLUMN_COUNT && cell.y >= 0 && cell.y < Config::GRID_ROW_COUNT &&
           !grid_.contains(cell);
}

bool GuildBattle::TryMove(Warrior& mover, Position cell) {
    if (!CanMoveTo(cell)) return false;
    mover.Move(cell);
    return true;
}

void GuildBattle::WarriorOnMove(const MoveEventArgs& move) {
    // A move ordered on tick 5 leaves the warrior in his old cell, still moving, on tick 6 and
    // puts him into the new one on tick 7.
    scheduled_[tick_ + 2].push_back(PositionTickArgs{move.warrior, move.To, true});
    scheduled_[tick_ + 1].push_back(PositionTickArgs{move.warrior, move.From, false});
}

void GuildBattle::generateData() {
    constexpr float kStrength = 200;
    left_.clear();
    for (const TagType side : {TagType::Left, TagType::Right}) {
        const bool left = side == TagType::Left;
        float total = 0;
        for (int32_t i = 0; i < Config::MAX_WARRIOR_SPACE; ++i) {
            const TestData data = getTestData(left ? WarriorType::Archers : WarriorType::Catapults, kStrength);
            Warrior& warrior = Enlist(side, data.type, data.force);
            warrior.Atk = data.atk;
            warrior.Def = data.def;
            warrior.AtkDistance = data.atkDist;
            total += data.force;
        }
        Util::Print(fmt::format("{} force:{}", left ? "left" : "right", total));
    }
    CalculateWarriorPosition();
}

TestData GuildBattle::getTestData(std::optional<WarriorType> kind, std::optional<float> strength) {
    constexpr auto kKinds = static_cast<int32_t>(WarriorType::LeaderSwordsmen);
    constexpr int32_t kLastReseededTeam = 9;
    const auto draw = [this](int32_t least, int32_t end) { return static_cast<float>(random_.Next(least, end)); };
    if (!kind) {
        kind = static_cast<WarriorType>(random_.Next(0, kKinds));
        // Teams 0 to 9 replace the kind drawn above, but that draw still moves random_ on and so
        // affects all later ones.
        if (const int32_t team = test_warriors_++ / Config::MAX_WARRIOR_SPACE; team <= kLastReseededTeam) {
            kind = static_cast<WarriorType>(BattleLogic::Random(random_.Next(1, 100) * team).Next(0, kKinds));
        }
    }

    TestData data{.atkDist = ReachOf(*kind), .type = *kind};
    if (config_.USE_FORCE) {
        data.force = strength ? *strength : draw(200, 1000);
    } else {
        // A given strength counts only with USE_FORCE. The order of these three draws decides
        // which value each gets.
        data.force = draw(10, 20);
        data.atk = draw(20, 25);
        data.def = draw(15, 20);
    }
    data.hp = data.force;
    return data;
}

// Each side fills whole columns, from its rearmost towards the middle.
void GuildBattle::CalculateWarriorPosition() {
    constexpr int32_t kRows = Config::GRID_ROW_COUNT;
    const int32_t middle = config_.GRID_COLUMN_COUNT / 2;
    for (Warriors* line : {&left_, &right_}) {
        const auto count = static_cast<int32_t>(line->size());
        // Rounded up: with five rows, seven stacks need two columns, the first five in the rear
        // one and two in front.
        const int32_t columns = (count + kRows - 1) / kRows;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t away = config_.MIN_HALF_SPACE + columns - i / kRows;
            (*line)[static_cast<size_t>(i)]->Place({line == &left_ ? middle - away : middle + away - 1, i % kRows});
        }
        // Puts those nearest the middle first, and so lets them act first within their side.
        std::ranges::reverse(*line);
    }
}

}  // namespace ostrevan::TinyWar
