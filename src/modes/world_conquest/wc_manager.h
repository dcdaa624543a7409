#pragma once

#include <span>

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/army_units.h"

namespace ostrevan {

// World conquest.
class WCManager : public Singleton<WCManager> {
public:
    void OpenWCStageWin() { NotBuilt(); }
    void StartCombatSelf(uint32_t /*stage*/, std::span<const ArmyDeploy> /*army_array*/) { NotBuilt(); }
    uint32_t now_stage = 0;
    struct {
        uint32_t nMaxStage2 = 0;
        uint32_t nStatus4 = 0;
        uint32_t nLeftRetryTimes5 = 0;
        uint32_t nLeftNum6 = 0;
    } wc_status;
};

}  // namespace ostrevan
