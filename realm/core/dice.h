#pragma once

#include <cstdint>
#include <iterator>

namespace ostrevan::realm {

// The realm's one source of chance (SplitMix64). The same seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    uint32_t Next() {
        uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
    }

    // From 0 to `count` - 1; 0 for a count of 0.
    uint32_t Below(uint64_t count) { return count == 0 ? 0 : static_cast<uint32_t>(Next() % count); }
    // Both ends included.
    uint32_t Between(uint32_t low, uint32_t high) { return high > low ? low + Below(uint64_t{high} - low + 1) : low; }
    bool Chance(uint32_t percent) { return Below(100) < percent; }

    // One element of a range that is not empty.
    const auto& Pick(const auto& range) { return *std::next(std::begin(range), Below(std::size(range))); }

private:
    uint64_t state_;
};

}  // namespace ostrevan::realm
