#pragma once

#include <cstdint>

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The war for the holy cities.
class HolyGrailWarManager : public Singleton<HolyGrailWarManager> {
public:
    void GetHolyCityDetailInfo(uint32_t /*x*/, uint32_t /*y*/) { NotBuilt(); }
};

}  // namespace ostrevan
