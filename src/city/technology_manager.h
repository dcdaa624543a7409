#pragma once

#include "engine/log.h"
#include "engine/singleton.h"
#include "tables/skill_tables.h"

namespace ostrevan {

// Research and its bonuses.
class TechnologyManager : public Singleton<TechnologyManager> {
public:
    void Start() { NotBuilt(); }
    TechInfo GetTopTechDetail(uint32_t /*excel_id*/) {
        NotBuilt();
        return {};
    }
    float GetTechAddRate(uint32_t /*id*/) {
        NotBuilt();
        return {};
    }

private:
    OPERATIONS(Start);
};

}  // namespace ostrevan
