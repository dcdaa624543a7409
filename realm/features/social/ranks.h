#pragma once

#include <cstdint>

namespace ostrevan::realm {

// A question to the victor path: how many stars has this lord earned?
struct StarsAsked {
    uint32_t& stars;
};

}  // namespace ostrevan::realm
