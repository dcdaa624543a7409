#pragma once

#include "engine/log.h"
#include "tables/property_type.h"

namespace ostrevan::ZelCmn {

// What the alliance's technology adds to a property of its members' troops.
inline float CalcGuildTechAdd(PropertyType /*property*/) {
    NotBuilt();
    return {};
}

}  // namespace ostrevan::ZelCmn
