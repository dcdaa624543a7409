#pragma once

#include <map>
#include <vector>

#include "troops/battle/calculator/tiny_war.h"

namespace ostrevan::TinyWar {

class Warrior;

// Which side holds each cell.
using GridMap = std::map<Position, TagType>;

struct AttackEventArgs {
    Warrior* Attacked = nullptr;  // the one who strikes
    Warrior* BeAttacked = nullptr;
};

struct MoveEventArgs {
    Position From;
    Position To;
    Warrior* warrior = nullptr;
};

// One stack on the grid. It holds a cell of the battle's map from its placement to its death.
class Warrior {
public:
    Warrior(GridMap& grid, TagType side, WarriorType kind, float force);
    virtual ~Warrior() = default;

    // Stands on a cell without releasing any other.
    void Place(Position cell);
    // The cell that it holds. Pos follows when a move arrives.
    Position AimPos() const { return aim_; }
    const std::vector<Position>& AttackGrid() const { return attack_grid_; }
    bool CanAttack(Position cell) const;

    float HP() const { return hp_; }
    void SetHP(float hp);

    void TurnFace(Position towards);
    void Move(Position to);
    void StandBy() const;
    void Die();
    // Returns the damage, which the battle applies a tick later.
    float Attack(Warrior& enemy);
    // Throws std::out_of_range when the attacker is a leader, for whom there are no figures.
    static float Counter(const Warrior& attacker, const Warrior& defender);

    std::string ToString() const;

    float Atk = 0;  // the damage of its last attack, repeated while the target stays the same
    float Def = 0;
    int32_t AtkDistance = 0;  // takes effect when it next takes a cell
    std::string Name;
    uint64_t ID = 0;
    float Force;
    Position Pos;  // where it is shown and measured from
    bool isAttack = false;
    bool isMove = false;
    bool isAlive = true;
    Direction Face;
    WarriorType ArmType;
    TagType Tag;
    Warrior* Attacked = nullptr;  // its last target

    std::function<void(Direction)> OnFaceChanged;
    std::function<void(const AttackEventArgs&)> OnAttackBegin;
    std::function<void()> OnDie;
    std::function<void(const MoveEventArgs&)> OnMove;
    std::function<void()> OnStandBy;
    std::function<void(float)> OnHPChanged;

protected:
    // The cells that it can hit at `distance` columns from `cell`.
    virtual std::vector<Position> CellsAt(Position cell, int32_t distance) const;

private:
    void Hold(Position cell);
    float DamageAgainst(const Warrior& enemy) const;

    GridMap& grid_;
    Position aim_;
    std::vector<Position> attack_grid_;
    float hp_;
};

// Reaches diagonally too, and never leaves its row of its own accord.
class Chief : public Warrior {
public:
    using Warrior::Warrior;

protected:
    std::vector<Position> CellsAt(Position cell, int32_t distance) const override;
};

// Keeps the few enemies nearest to its owner.
class AttackEnemyCollection {
public:
    explicit AttackEnemyCollection(const Warrior& owner, size_t capacity = Config::NEAR_ENEMY_COUNT)
        : owner_(owner), capacity_(capacity) {}

    void Push(Warrior& enemy);
    // The nearest, or null.
    Warrior* Pop();

private:
    const Warrior& owner_;
    size_t capacity_;
    std::vector<Warrior*> nearest_;
};

}  // namespace ostrevan::TinyWar
