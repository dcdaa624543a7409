#pragma once

#include <cstdint>

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The dark knight's cities and his sieges of alliance castles.
class DarkKnightManager : public Singleton<DarkKnightManager> {
public:
    void GetDarkKnightCity(uint32_t /*x*/, uint32_t /*y*/) { NotBuilt(); }
    void GetAllianceCastle(uint32_t /*x*/, uint32_t /*y*/) { NotBuilt(); }
};

}  // namespace ostrevan
