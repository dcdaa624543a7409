/*
 * Keeps the player's timed statuses and the server-wide ones in two maps, filled from the server's
 * messages. The two requests leave the maps as they are; the handlers routed at the end change
 * them. A full reply replaces its map, while a notice adds, overwrites or removes single entries.
 * Time left is turned into an end time on arrival, so readers can count down from the stored value
 * without asking again.
 */
#include "city/kingdom_status_manager.h"

#include "city/building_manager.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "engine/window.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/countdown_label.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"
#include "world/map/tiled_storge_cache_data.h"

namespace ostrevan {

using namespace STATUS_DETAIL_TYPE;

KingdomStatusManager& KingdomStatusManager::instance() {
    static KingdomStatusManager manager;
    return manager;
}

void KingdomStatusManager::ReqStatusInfo() { SendRequest(CTS_GAMECMD_GET_STATUS_T{}); }

void KingdomStatusManager::ReqStatusInfoRst(const StatusList& reply) {
    if (Refused(reply.head.nRst1)) return;
    // Cleared after the refusal check, so a refused request leaves the known statuses in place.
    KingdomStatusMap.clear();
    Store(reply.units);
    if (IsActive(ATK_BOOST) || IsActive(DEF_BOOST)) ZelCmn::SendMessage(PrefabName::SoldierDeployWin, "InitialData");
}

void KingdomStatusManager::NewStatus(const NewStatuses& notice) { Store(notice.units); }

void KingdomStatusManager::Store(const std::vector<StatusUnit>& units) {
    for (const StatusUnit& unit : units) {
        // A notice for a known event id overwrites its entry. The field nLeftTime3 holds the time
        // left in the message, but the end time in the map.
        KingdomStatusMap[unit.nEventID1] = {unit.nEventID1, unit.nExcelID2, EndTimeIn(unit.nLeftTime3)};
    }
    BuildingManager::instance().CheckHalfTime();
}

void KingdomStatusManager::StatusFinish(const STC_GAMECMD_STATUS_TE_T& notice) {
    KingdomStatusMap.erase(notice.nEventID1);
    if (notice.nExcelID2 == PROTECTION) TiledStorgeCacheData::instance().GPSRefreshAllUnit();
    BuildingManager::instance().CheckHalfTime();
}

void KingdomStatusManager::ReqEventStatus() { SendRequest(CTS_GAMECMD_GET_SYSTEM_STATUS_T{}); }

void KingdomStatusManager::ReqEventStatusRst(const SystemStatusList& reply) {
    if (Refused(reply.head.nRst1)) return;
    EventStatusMap.clear();
    for (const SystemStatus& unit : reply.units) EventStatusMap[unit.nExcelID1] = EndTimeIn(unit.nLeftTime2);
}

StatusUnit KingdomStatusManager::GetStatus(uint32_t kind) const {
    // The map is keyed by event id, so finding a kind takes a walk; of two events of one kind, the
    // lower id is returned.
    for (const auto& [id, unit] : KingdomStatusMap) {
        if (unit.nExcelID2 == kind) return unit;
    }
    return {};
}

float KingdomStatusManager::EffectOf(uint32_t kind) const {
    // The table row has an effect whether or not the status runs, so without this check an
    // inactive boost would count.
    return IsActive(kind) ? ZelCmn::GetStatusInfo(kind).Effect : 0;
}

float KingdomStatusManager::GetStatusAddRate(uint32_t id) const {
    // The four production boosts are numbered as their resources are.
    return EffectOf(id == MARCH_ACC ? id : static_cast<uint32_t>(ZelCmn::GetResOfBuilding(id)));
}

int32_t KingdomStatusManager::GetProtectStatus() const { return SecondsUntil(GetStatus(PROTECTION).nLeftTime3); }

void AddStatusRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_STATUS, &KingdomStatusManager::ReqStatusInfoRst);
    routes.Add(GAMECMD_STATUS_TE, &KingdomStatusManager::StatusFinish);
    routes.Add(GAMECMD_NEW_STATUS, &KingdomStatusManager::NewStatus);
    routes.Add(GAMECMD_GET_SYSTEM_STATUS, &KingdomStatusManager::ReqEventStatusRst);
}

}  // namespace ostrevan
