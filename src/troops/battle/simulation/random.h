#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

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
    // Never `maxValue` itself. A range of fewer than two numbers takes no step. Inline: a battle draws twice a hit.
    int32_t Next(int32_t minValue, int32_t maxValue) {
        if (maxValue < minValue) throw std::out_of_range("Min value is greater than max value.");
        const int64_t range = int64_t{maxValue} - minValue;
        if (range < 2) return minValue;
        return static_cast<int32_t>(minValue + static_cast<int64_t>(Sample() * static_cast<double>(range)));
    }
    void NextBytes(std::span<uint8_t> buffer);
    double NextDouble() { return Sample(); }

private:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr size_t kLag = 55;

    // Large seeds make the difference overflow, and the sequence depends on its wrapping.
    static int32_t Subtract(int32_t a, int32_t b) {
        const auto difference = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
        return difference < 0 ? difference + MBIG : difference;
    }

    double Sample() {
        if (++inext > kLag) inext = 1;
        if (++inextp > kLag) inextp = 1;
        SeedArray[inext] = Subtract(SeedArray[inext], SeedArray[inextp]);
        return SeedArray[inext] * (1.0 / MBIG);
    }

    std::array<int32_t, kLag + 1> SeedArray{};  // entry 0 is not used
    size_t inext = 0;
    size_t inextp = 31;
};

}  // namespace ostrevan::BattleLogic
