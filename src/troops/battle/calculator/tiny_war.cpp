/*
 * Helpers that the calculator shares: text forms for positions and stacks, printing that also
 * feeds a listener, grid distance, and the mapping from a soldier sort number to a WarriorType.
 */
#include "troops/battle/calculator/tiny_war.h"

#include <fmt/format.h>

#include <cstdlib>

namespace ostrevan::TinyWar {

std::string Position::ToString() const { return fmt::format("x:{},y:{}", x, y); }

std::string BattleWarrior::ToString() const {
    // In the order of WarriorType, because ArmType is the index below; a new kind needs its name
    // here too.
    constexpr std::array kKinds{"Archers", "Cavalrys", "Catapults", "Lancers", "Swordsmen", "LeaderSwordsmen"};
    return fmt::format("Warrior:TeamID-{},\tSequence-{},\tForce-{},Type-\t{}", TeamID, Sequence, Force,
                       kKinds[static_cast<size_t>(ArmType)]);
}

namespace Util {

std::function<void(const std::string&)> OnMsgGet;

void Print(std::string_view text) {
    const std::string line = fmt::format("{}\t\t\t", text);
    fmt::print("{}\n", line);
    if (OnMsgGet) OnMsgGet(line);
}

int32_t Distance(Position a, Position b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

WarriorType ConvertSoldierSort2WarriorType(int32_t sort) {
    switch (sort) {
        case 1: return WarriorType::Cavalrys;
        case 2: return WarriorType::Lancers;
        case 3: return WarriorType::Swordsmen;
        case 4: return WarriorType::Archers;
        case 5: return WarriorType::Catapults;
        // Sorts outside 1 to 5, 0 included, count as leaders.
        default: return WarriorType::LeaderSwordsmen;
    }
}

}  // namespace Util
}  // namespace ostrevan::TinyWar
