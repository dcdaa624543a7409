#pragma once

#include <span>

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/army_units.h"

namespace ostrevan {

// The buried-treasure hunt.
class BTManager : public Singleton<BTManager> {
public:
    void ReqDeployTroops(std::span<const ArmyDeploy> /*army_array*/) { NotBuilt(); }
    void OpenResetTryNumWin() { NotBuilt(); }
    void OpenBTStageWin() { NotBuilt(); }
    void ReqBTStatus() { NotBuilt(); }
    void CheckPrompt() { NotBuilt(); }

    struct {
        uint32_t nStatus4 = 0;
        uint32_t nInstanceStatus9 = 0;
    } bt_status;
    std::vector<ArmyDeploy> my_deploy_array;
};

}  // namespace ostrevan
