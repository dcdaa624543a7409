#pragma once

#include "realm/features/marches/marches.h"

// What cities and deposits show to a scout.
namespace ostrevan::realm {

bool IsProtected(Lord& owner);
// The army that stays in a city and would meet an attack: the besieger's, else the chosen reinforcement. Null when
// that falls to the wall.
March* HolderOf(const Lord& owner);
// The realm's own lords man theirs whenever it is empty.
Stacks& WallOf(Lord& owner);
// What his castle and warehouse do not protect.
uint32_t Unprotected(const Lord& owner, RESOURCE_TYPE resource);

March* GathererAt(Realm& realm, Tile tile);
uint32_t GatheredBy(const March& gatherer);
Army GuardOfMine(uint32_t level);

}  // namespace ostrevan::realm
