#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The player's marches.
class MarchManager : public Singleton<MarchManager> {
public:
    void Start() { NotBuilt(); }
    void RefreshMarchWarn() { NotBuilt(); }

private:
    OPERATIONS(Start);
};

}  // namespace ostrevan
