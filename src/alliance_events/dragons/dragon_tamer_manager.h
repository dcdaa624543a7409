#pragma once

#include <cstdint>

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The hunt for the roaming dragons.
class DragonTamerManager : public Singleton<DragonTamerManager> {
public:
    void GetDragonInfo(uint32_t /*x*/, uint32_t /*y*/) { NotBuilt(); }
};

}  // namespace ostrevan
