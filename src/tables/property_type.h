#pragma once

#include <cstdint>

namespace ostrevan {

// The property of a troop that a bonus applies to.
enum class PropertyType : int32_t { ATK = 1, DEF = 2, CRIT = 3, RESIST = 4, AVOID = 5, ACCURATE = 6 };

}  // namespace ostrevan
