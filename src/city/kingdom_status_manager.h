#pragma once

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/status_records.h"

namespace ostrevan {

// Timed protections and boosts.
class KingdomStatusManager : public Singleton<KingdomStatusManager> {
public:
    StatusUnit GetStatus(uint32_t /*kind*/) const {
        NotBuilt();
        return {};
    }
    float GetStatusAddRate(uint32_t /*id*/) const {
        NotBuilt();
        return {};
    }
    float GetCollectAccRate() const {
        NotBuilt();
        return {};
    }
    int32_t GetProtectStatus() const {
        NotBuilt();
        return {};
    }
    void ReqStatusInfo() { NotBuilt(); }
    void ReqEventStatus() { NotBuilt(); }
};

}  // namespace ostrevan
