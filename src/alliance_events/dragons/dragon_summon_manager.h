#pragma once

#include <cstdint>

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The dragons that alliances summon.
class DragonSummonManager : public Singleton<DragonSummonManager> {
public:
    void GetDragonInfo(uint32_t /*x*/, uint32_t /*y*/) { NotBuilt(); }
};

}  // namespace ostrevan
