#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// The alliance war.
class AllianceWarManager : public Singleton<AllianceWarManager> {
public:
    void GetCityDefenderList(uint32_t /*x*/, uint32_t /*y*/) { NotBuilt(); }
    void GetCastleNPC(uint32_t /*x*/, uint32_t /*y*/) { NotBuilt(); }
    void GetStatus() { NotBuilt(); }
    void GetAllianceWarMedal() { NotBuilt(); }

    int32_t medal_refresh_time = 0;
};

}  // namespace ostrevan
