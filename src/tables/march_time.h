#pragma once

#include <cstdint>

namespace ostrevan {

// How long troops take to go `dx` tiles across and `dy` down. `speed_bonus` is the sum of the fractions that the
// march speed status and technology add.
int32_t MarchSeconds(int64_t dx, int64_t dy, float speed_bonus);

}  // namespace ostrevan
