#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "records/army_units.h"

namespace ostrevan {

enum class SoldierSort : uint32_t { SWORDSMAN = 1, ARCHER = 2, CAVALRY = 3, CATAPULT = 4 };

// Stacks by their StackKey. One that holds 0 troops counts as absent.
using StackMap = std::map<std::string, ArmyUnit>;
// Stacks by their position, 0 to 5.
using Selection = std::map<int32_t, ArmyUnit>;

// "3_2" for type 3 at level 2.
std::string StackKey(uint32_t type, uint32_t level);
inline std::string StackKey(const ArmyUnit& unit) { return StackKey(unit.nExcelID1, unit.nLevel2); }

// The troops of a placement, without their position.
inline ArmyUnit StackOf(const ArmyDeploy& deploy) { return {deploy.nExcelID3, deploy.nLevel4, deploy.nNum5}; }

// Adds to the stack of the same type and level, or makes one.
void AddToStacks(StackMap& stacks, const ArmyUnit& unit);
// Takes at most what there is, and removes a stack that has none left.
void TakeFromStacks(StackMap& stacks, const ArmyUnit& unit);

// The higher level first, then the higher type: std::ranges::sort(units, SoldierCompare()).
struct SoldierCompare {
    // Negative when `a` comes first.
    static int32_t Compare(const ArmyUnit& a, const ArmyUnit& b);
    bool operator()(const ArmyUnit& a, const ArmyUnit& b) const { return Compare(a, b) < 0; }
};

}  // namespace ostrevan
