#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

// The alliance battle calculator: a server's calculation, kept as a library with server_battle.h as its only entry.
// This header has its vocabulary and its configuration.
namespace ostrevan::TinyWar {

struct Position {
    int32_t x = 0;  // the column
    int32_t y = 0;  // the row
    auto operator<=>(const Position&) const = default;

    std::string ToString() const;
};

enum class TagType { Left, Right };
enum class WarriorType { Archers, Cavalrys, Catapults, Lancers, Swordsmen, LeaderSwordsmen };
enum class Direction { Left, Right };
// Forward is x + 1 and Up is y + 1, for both sides.
enum class MoveAction { Forward, Backward, Up, Down, Stand };

// For a view of the battle; the calculation reads none of these four.
enum class TickAction { Vitality, Position };
enum class CounterType { Counter, BeCounter };
enum class AttackStyle { Arrow, Rock };
enum class Action { Attack, Move, Die };

// Each battle has its own copy of the few values that can change.
struct Config {
    static Config SmallField() { return {.GRID_COLUMN_COUNT = 8, .MIN_HALF_SPACE = 2, .GRID_ORIGIN = {-200, -135}}; }

    int32_t GRID_COLUMN_COUNT = 16;
    int32_t MIN_HALF_SPACE = 3;  // empty columns between the middle and each side
    std::array<float, 2> GRID_ORIGIN{-160, -135};
    float ATK_ENHANCE_RATIO = 1.5f;  // kept for callers; it changes no result
    bool USE_FORCE = true;           // test data has a strength in place of attack and defence

    static constexpr int32_t GRID_ROW_COUNT = 5;
    static constexpr int32_t MAX_WARRIOR_SPACE = 5;  // stacks to a team
    static constexpr int32_t MAX_TICK_NUM = 10000;
    static constexpr size_t NEAR_ENEMY_COUNT = 2;

    // The weight of each MoveAction in a random step.
    using Weights = std::array<float, 5>;
    static constexpr Weights COMMON_WARRIOR_PATHFIND_RATIO{1, 1, 1, 1, 20};
    static constexpr Weights CHIEF_WARRIOR_PATHFIND_RATIO{1, 1, 0, 0, 20};

    // By WarriorType, the attacker's first. Leaders have no entry.
    static constexpr std::array<float, 5> WARRIOR_ATTACK_MAP{0.5f, 1, 0.5f, 1, 1};
    static constexpr std::array<std::array<float, 5>, 5> WARRIOR_COUNTER_MAP{{{1, 1.2f, 1, 1.2f, 1},
                                                                              {1, 1, 1.2f, 1, 1.2f},
                                                                              {1.2f, 1, 1, 1.2f, 1},
                                                                              {1, 1.2f, 1, 1, 1.2f},
                                                                              {1.2f, 1, 1.2f, 1, 1}}};

    // For a view of the battle.
    static constexpr float GRID_WIDTH = 50;
    static constexpr float GRID_HEIGHT = 50;
    static constexpr float GRID_RESOLUTION = 0.00625f;
    static constexpr float WARRIOR_MOVE_DURATION = 1.6f;
    static constexpr float WEAPON_MOVE_DURATION = 0.14f;
    static constexpr float BATTLE_LOGIC_DURATION = 0.8f;
    static constexpr bool SHOW_WEAPON_EFFECT = true;
    static constexpr bool SHOW_DEBUG_CONTENT = false;
    static constexpr bool SORT_WARRIOR_DATA = true;
    static constexpr bool RECORD_LOG = false;
    static constexpr float WARRIOR_DEFAULT_TRANSFORM[6][8]{
        {0, -4, 1, 1, 0, -4, 1, 1}, {9, 0, 1, 1, 9, 0, 1, 1}, {3, 6, 0.875f, 0.875f, 3, 6, 0.875f, 0.875f},
        {12, 2, 1, 1, 12, 2, 1, 1}, {0, 0, 1, 1, 0, 0, 1, 1}, {0, 22, 2, 2, 5.2f, 15, 1.75f, 1.75f}};
};

// One stack of the input.
struct BattleWarrior {
    uint64_t ID = 0;
    std::string Name;
    int32_t TeamID = 0;    // team 1 stands nearest the middle
    int32_t Sequence = 0;  // its place in the team, 1 to 5
    float Force = 0;       // also its hit points
    WarriorType ArmType{};

    std::string ToString() const;
};

namespace Util {

// Hears every line that is printed.
extern std::function<void(const std::string&)> OnMsgGet;
void Print(std::string_view text);

int32_t Distance(Position a, Position b);
WarriorType ConvertSoldierSort2WarriorType(int32_t sort);

// Exactly that class, not one derived from it.
template <class T>
bool isType(const auto& object) {
    return typeid(object) == typeid(T);
}

}  // namespace Util
}  // namespace ostrevan::TinyWar
