/*
 * Adds to, takes from and orders troop stacks, clamping counts at both ends instead of letting
 * them wrap.
 */
#include "troops/troop_stacks.h"

#include <algorithm>
#include <limits>

namespace ostrevan {

// Without the separator, type 1 at level 23 and type 12 at level 3 would share the key 123.
std::string StackKey(uint32_t type, uint32_t level) { return std::to_string(type) + "_" + std::to_string(level); }

void AddToStacks(StackMap& stacks, const ArmyUnit& unit) {
    const auto [stack, is_new] = stacks.try_emplace(StackKey(unit), unit);
    uint32_t& held = stack->second.nNum3;
    // A new stack already holds the unit's count, so only an existing one grows.
    if (!is_new) held += std::min(unit.nNum3, std::numeric_limits<uint32_t>::max() - held);
}

void TakeFromStacks(StackMap& stacks, const ArmyUnit& unit) {
    const auto stack = stacks.find(StackKey(unit));
    if (stack == stacks.end()) return;
    // Taking 3 from a stack of 5 leaves 2; taking 5 or 8 erases it.
    if (unit.nNum3 < stack->second.nNum3) {
        stack->second.nNum3 -= unit.nNum3;
    } else {
        stacks.erase(stack);
    }
}

int32_t SoldierCompare::Compare(const ArmyUnit& a, const ArmyUnit& b) {
    if (a.nLevel2 != b.nLevel2) return a.nLevel2 > b.nLevel2 ? -1 : 1;
    if (a.nExcelID1 != b.nExcelID1) return a.nExcelID1 > b.nExcelID1 ? -1 : 1;
    return 0;
}

}  // namespace ostrevan
