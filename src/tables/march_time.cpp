/*
 * Computes a march's duration from its straight-line distance, a configured time per tile and a
 * speed bonus.
 */
#include "tables/march_time.h"

#include <algorithm>
#include <cmath>

#include "tables/server_tables.h"

namespace ostrevan {

int32_t MarchSeconds(int64_t dx, int64_t dy, float speed_bonus) {
    constexpr float kLongest = 1e9f;
    const auto across = static_cast<float>(dx);
    const auto down = static_cast<float>(dy);
    const float distance = std::sqrt(across * across + down * down);
    const auto per_tile = static_cast<float>(ZelCmn::GetCmnDefNum(CMN_DEF::MARCH_SPEED));
    // Despite its name, MARCH_SPEED multiplies the distance, so a larger value means a slower
    // march. For 3 across, 4 down, 10 per tile and a bonus of 0.25, this is 5 * 10 / 1.25 = 40.
    const float seconds = std::ceil(distance * per_tile / (1 + std::max(speed_bonus, 0.f)));
    // The bound keeps the value within what int32_t can hold.
    return static_cast<int32_t>(std::clamp(seconds, 0.f, kLongest));
}

}  // namespace ostrevan
