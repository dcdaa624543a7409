#include "troops/battle/simulation/random.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace ostrevan::BattleLogic {
namespace {

constexpr int32_t MBIG = 2147483647;
constexpr int32_t MSEED = 161803398;

// Large seeds make the difference overflow, and the sequence depends on its wrapping.
int32_t Subtract(int32_t a, int32_t b) {
    const auto difference = static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    return difference < 0 ? difference + MBIG : difference;
}

}  // namespace

Random::Random()
    : Random(static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1))) {
}

Random::Random(int32_t seed) {
    int32_t mj = MSEED - (seed < -MBIG ? MBIG : std::abs(seed));
    int32_t mk = 1;
    SeedArray[kLag] = mj;
    for (size_t i = 1; i < kLag; ++i) {
        int32_t& entry = SeedArray[21 * i % kLag];
        entry = mk;
        mk = Subtract(mj, mk);
        mj = entry;
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (size_t i = 1; i <= kLag; ++i) SeedArray[i] = Subtract(SeedArray[i], SeedArray[1 + (i + 30) % kLag]);
    }
}

int32_t Random::Next() { return Next(MBIG); }

int32_t Random::Next(int32_t maxValue) {
    if (maxValue < 0) throw std::out_of_range("Max value is less than min value.");
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
    if (maxValue < minValue) throw std::out_of_range("Min value is greater than max value.");
    const int64_t range = int64_t{maxValue} - minValue;
    if (range < 2) return minValue;
    return static_cast<int32_t>(minValue + static_cast<int64_t>(Sample() * static_cast<double>(range)));
}

void Random::NextBytes(std::span<uint8_t> buffer) {
    for (uint8_t& byte : buffer) byte = static_cast<uint8_t>(Next(256));
}

double Random::Sample() {
    if (++inext > kLag) inext = 1;
    if (++inextp > kLag) inextp = 1;
    SeedArray[inext] = Subtract(SeedArray[inext], SeedArray[inextp]);
    return SeedArray[inext] * (1.0 / MBIG);
}

}  // namespace ostrevan::BattleLogic
