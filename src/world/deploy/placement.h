#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "troops/troop_stacks.h"

// The rules of placing troops on the six positions, wherever that is done.
namespace ostrevan {

// What lies outside the grid is left out.
Selection SelectionOf(std::span<const ArmyDeploy> army);

// The roster, and the troops that already stand where the placement goes.
StackMap AvailableTroops(std::span<const ArmyDeploy> stationed);

// Hands the troops out in order of position. True when a position got fewer than it asked for; it stays, even with 0.
bool FitToTroops(Selection& placement, StackMap available);

// What the army can carry.
uint64_t LoadOf(std::span<const ArmyDeploy> army);

// A placement as it is stored: "position*type*level*count", joined by ":".
std::string FormationText(const Selection& placement);
// Empty unless the whole text is sound.
Selection ParseFormation(std::string_view text);

}  // namespace ostrevan
