#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// Timed protections and boosts.
class KingdomStatusManager : public Singleton<KingdomStatusManager> {
public:
    void ReqStatusInfo() { NotBuilt(); }
    void ReqEventStatus() { NotBuilt(); }
};

}  // namespace ostrevan
