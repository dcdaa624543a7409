#pragma once

#include <cstdint>

namespace ostrevan::realm {

// A deed: he has finished off a stage, which earns his alliance `points`.
struct InstanceStageCleared {
    uint32_t stage = 0;
    uint32_t points = 0;
};

}  // namespace ostrevan::realm
