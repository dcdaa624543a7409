#pragma once

#include <cstdint>

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The pegasus cities.
class PegasusLegendManager : public Singleton<PegasusLegendManager> {
public:
    void GetPegasusDetailInfo(uint32_t /*x*/, uint32_t /*y*/) { NotBuilt(); }
};

}  // namespace ostrevan
