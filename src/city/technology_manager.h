#pragma once

#include "engine/log.h"
#include "engine/singleton.h"

namespace ostrevan {

// Research and its bonuses.
class TechnologyManager : public Singleton<TechnologyManager> {
public:
    void Start() { NotBuilt(); }
    float GetTechAddRate(uint32_t /*id*/) {
        NotBuilt();
        return {};
    }

private:
    OPERATIONS(Start);
};

}  // namespace ostrevan
