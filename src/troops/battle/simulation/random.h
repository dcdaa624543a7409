#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ostrevan::BattleLogic {

// Knuth's subtractive generator. A replay shows the server's battle only if it makes the server's draws, so the
// sequence of each seed is fixed for good. A reversed range is the caller's mistake and throws std::out_of_range.
class Random {
public:
    // Seeded with the system's millisecond count.
    Random();
    explicit Random(int32_t seed);

    // From 0 up to, but not including, the largest 32-bit number.
    int32_t Next();
    int32_t Next(int32_t maxValue);
    // Never `maxValue` itself. A range of fewer than two numbers takes no step.
    int32_t Next(int32_t minValue, int32_t maxValue);
    void NextBytes(std::span<uint8_t> buffer);
    double NextDouble() { return Sample(); }

private:
    double Sample();

    static constexpr size_t kLag = 55;

    std::array<int32_t, kLag + 1> SeedArray{};  // entry 0 is not used
    size_t inext = 0;
    size_t inextp = 31;
};

}  // namespace ostrevan::BattleLogic
