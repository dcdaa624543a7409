#pragma once

#include "engine/log.h"
#include "engine/singleton.h"
#include "tables/event_tables.h"

namespace ostrevan {

// The server's events.
class EventManager : public Singleton<EventManager> {
public:
    void GetEventStatusArray(int32_t /*start_game*/) { NotBuilt(); }
    EventInfo GetClientFirstRechargeEventInfo() {
        NotBuilt();
        return {};
    }
    EventInfo GetClientTotalRechargeEventInfo() {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
