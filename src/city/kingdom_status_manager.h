#pragma once

#include <cstdint>
#include <map>

#include "records/status_records.h"

namespace ostrevan {

// Timed protections and boosts. A status is active until the server ends it, whatever its end time says.
class KingdomStatusManager {
public:
    static KingdomStatusManager& instance();

    void ReqStatusInfo();
    void ReqStatusInfoRst(const StatusList& reply);
    void NewStatus(const NewStatuses& notice);
    void StatusFinish(const STC_GAMECMD_STATUS_TE_T& notice);
    void ReqEventStatus();
    void ReqEventStatusRst(const SystemStatusList& reply);

    // With its end time in nLeftTime3; all zero when it is not active.
    StatusUnit GetStatus(uint32_t kind) const;
    bool IsActive(uint32_t kind) const { return GetStatus(kind).nEventID1 != 0; }
    // The bonus for marching (9), or for what a sort of building produces.
    float GetStatusAddRate(uint32_t id) const;
    float GetCollectAccRate() const { return EffectOf(STATUS_DETAIL_TYPE::COLLECT_ACC); }
    // The seconds of protection left; not positive without any.
    int32_t GetProtectStatus() const;

    // The end time of each status that holds for every player.
    std::map<uint32_t, int64_t> EventStatusMap;

private:
    float EffectOf(uint32_t kind) const;
    void Store(const std::vector<StatusUnit>& units);

    std::map<uint64_t, StatusUnit> KingdomStatusMap;
};

}  // namespace ostrevan
