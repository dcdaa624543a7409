#pragma once

#include <span>

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/army_units.h"

namespace ostrevan {

// The Victor Path campaign.
class VPManager : public Singleton<VPManager> {
public:
    void StartCombat(uint32_t /*stage*/, uint32_t /*level*/, std::span<const ArmyDeploy> /*army_array*/) { NotBuilt(); }
    void RefreshVpStageData() { NotBuilt(); }
    void OpenResetTryNumWin() { NotBuilt(); }
};

}  // namespace ostrevan
