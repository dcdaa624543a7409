#pragma once

#include <cstdint>

#include "tables/event_tables.h"
#include "tables/rule_tables.h"

// The lookups whose answer depends on the server that the player chose.
namespace ostrevan::ZelCmn {

ServerControl GetServerControl(GAME_FEATURE feature);
const SpecialTroopServerControl& GetSpecialTroopServerControl(uint32_t troop_id, uint32_t level);
// The rates are the same in every kind of battle.
const ArmyDeathRate& GetSoldierDeathRateFromMb(int32_t troop_id, int32_t level);
const ServerEventInfo& GetEventTuning(EventId event);
// Whether the activity earns points while the rise-of-empire event runs.
bool IsEventOpenOfRiseofEmpire(RISEOFEMPIRE_EVENT_TYPE type);

}  // namespace ostrevan::ZelCmn
