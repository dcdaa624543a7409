#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The rise-of-empire event.
class RiseofEmpireManager : public Singleton<RiseofEmpireManager> {
public:
    void GetStatus(bool /*show*/) { NotBuilt(); }

    bool start_event = false;
};

}  // namespace ostrevan
