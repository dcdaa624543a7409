#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The Victor Path campaign.
class VPManager : public Singleton<VPManager> {
public:
    void OpenResetTryNumWin() { NotBuilt(); }
};

}  // namespace ostrevan
