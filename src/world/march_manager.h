#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The player's marches.
class MarchManager : public Singleton<MarchManager> {
public:
    uint32_t GetPVPStatusNum() {
        NotBuilt();
        return {};
    }
    uint32_t GetSiegeStatusNum() {
        NotBuilt();
        return {};
    }
    uint32_t GetRescueStatusNum() {
        NotBuilt();
        return {};
    }
    void GetCollectSituation() { NotBuilt(); }
    // Empties DefList and redraws the warnings, for a city that has moved.
    void ForgetIncomingAttacks() { NotBuilt(); }
    void Start() { NotBuilt(); }
    void RefreshMarchWarn() { NotBuilt(); }

private:
    OPERATIONS(Start);
};

}  // namespace ostrevan
