#pragma once

#include "engine/log.h"
#include "engine/singleton.h"
#include "records/skill_records.h"

namespace ostrevan {

// The skills that the lord has learned.
class SkillManager : public Singleton<SkillManager> {
public:
    SkillUnit GetSkillInfo(uint32_t /*excel_id*/) {
        NotBuilt();
        return {};
    }
};

}  // namespace ostrevan
