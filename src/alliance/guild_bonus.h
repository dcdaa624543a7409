#pragma once

#include "tables/property_type.h"

namespace ostrevan::ZelCmn {

// What the alliance's technology adds to a property of its members' troops.
float CalcGuildTechAdd(PropertyType property);

}  // namespace ostrevan::ZelCmn
