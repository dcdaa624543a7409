#pragma once

#include <deque>
#include <optional>
#include <variant>

#include "troops/battle/calculator/warrior.h"
#include "troops/battle/simulation/random.h"

namespace ostrevan::TinyWar {

// A blow that lands at the start of a later tick.
struct VitalityTickArgs {
    Warrior* Attack = nullptr;
    Warrior* BeAttack = nullptr;
    float Damage = 0;

    std::string ToString() const;
};

// Where a moving warrior stands at the start of a later tick.
struct PositionTickArgs {
    Warrior* warrior = nullptr;
    Position position;
    bool HasArrive = false;

    std::string ToString() const;
};

using TickArgs = std::variant<VitalityTickArgs, PositionTickArgs>;

struct TestData {
    float hp = 0;
    float atk = 0;
    int32_t atkDist = 0;
    float def = 0;
    float force = 0;
    WarriorType type{};
};

// One battle between two lines of stacks: Prepare, place both sides, and Tick until it is over. A seed and an input
// always give the same battle. A battle that cannot be fought throws.
class GuildBattle {
public:
    using Warriors = std::vector<Warrior*>;

    explicit GuildBattle(const Config& config = {}) : config_(config) {}
    GuildBattle(const GuildBattle&) = delete;
    GuildBattle& operator=(const GuildBattle&) = delete;

    void Prepare(int32_t seed);
    void AttackEnhanceRatio(float ratio) { config_.ATK_ENHANCE_RATIO = ratio; }
    void ConvertToWarriorList(std::vector<BattleWarrior> stacks, TagType side);
    // True, without doing anything, when the battle is over.
    bool Tick();

    // In the order of their placement, the dead among them.
    const Warriors& WarriorLeft() const { return left_; }
    const Warriors& WarriorRight() const { return right_; }
    // In the order in which they acted last.
    const Warriors& WarriorAll() const { return acting_order_; }
    // The left side has won.
    bool InnerWin() const { return left_won_; }
    bool ExceedMaxTick() const { return tick_calls_ > Config::MAX_TICK_NUM; }

    // Places five stacks of archers against five of catapults, for trying the calculator out.
    void generateData();
    // Draws whatever is not given.
    TestData getTestData(std::optional<WarriorType> kind = {}, std::optional<float> strength = {});

    std::function<void(int32_t tick)> OnTick;

private:
    Warrior& Enlist(TagType side, WarriorType kind, float force);
    void CalculateWarriorPosition();

    bool CheckGameOver();
    void CoordinateData(int32_t tick);
    void Act(Warrior& warrior);
    Warrior* PreferredTarget(const Warrior& warrior) const;
    bool MoveWarrior(Warrior& mover, const Warrior& target);
    bool MoveAtRandom(Warrior& mover, Position target, std::array<MoveAction, 2> blocked);
    MoveAction GetRandomMoveAction(const Warrior& warrior, std::array<MoveAction, 2> blocked);
    bool CanMoveTo(Position cell) const;
    bool TryMove(Warrior& mover, Position cell);
    void WarriorOnMove(const MoveEventArgs& move);

    Config config_;
    std::deque<Warrior> warriors_;
    Warriors left_;
    Warriors right_;
    Warriors acting_order_;
    GridMap grid_;
    BattleLogic::Random random_{0};
    std::map<int32_t, std::vector<TickArgs>> scheduled_;
    int32_t tick_ = 0;
    int32_t tick_calls_ = 0;
    int32_t test_warriors_ = 0;
    bool left_won_ = false;
};

}  // namespace ostrevan::TinyWar
