/*
 * Answers table lookups for the server the player chose, by passing its ServerID to the matching
 * function that takes a server. The id is read on each call, so the answers follow a change of
 * server.
 */
#include "foundation/selected_server.h"

#include "foundation/common_data.h"

namespace ostrevan::ZelCmn {

ServerControl GetServerControl(GAME_FEATURE feature) {
    return GetServerControlOn(CommonData::select_server.ServerID, feature);
}

const SpecialTroopServerControl& GetSpecialTroopServerControl(uint32_t troop_id, uint32_t level) {
    return GetSpecialTroopServerControlOn(CommonData::select_server.ServerID, troop_id, level);
}

const ArmyDeathRate& GetSoldierDeathRateFromMb(int32_t troop_id, int32_t level) {
    return GetSoldierDeathRateOn(CommonData::select_server.ServerID, troop_id, level);
}

const ServerEventInfo& GetEventTuning(EventId event) {
    return GetServerEventInfoOn(CommonData::select_server.ServerID, static_cast<uint32_t>(event));
}

bool IsEventOpenOfRiseofEmpire(RISEOFEMPIRE_EVENT_TYPE type) {
    // Goes through GetEventTuning, so the answer can differ between servers.
    return GetEventTuning(EventId::RiseofEmpire).Counts(type);
}

}  // namespace ostrevan::ZelCmn
