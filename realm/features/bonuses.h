#pragma once

#include <cstdint>

#include "realm/core/lord.h"
#include "tables/skill_tables.h"

namespace ostrevan::realm {

// A question to whoever keeps the statuses: add the effect of that status to `rate` if the lord has it.
struct StatusRateAsked {
    uint32_t status = 0;
    float& rate;
};

// The fraction that a technology adds at the lord's level of it.
inline float TechnologyRate(const Lord& lord, uint32_t technology) {
    return ZelCmn::GetTechInfoFromMb(technology, lord.technologies.Count(technology)).Effect;
}

// The fraction that a status adds while it lasts.
inline float StatusRate(Lord& lord, uint32_t status) {
    float rate = 0;
    lord.Announce(StatusRateAsked{status, rate});
    return rate;
}

}  // namespace ostrevan::realm
