/*
 * Draws come from one running table: the seed fills it, and later draws replace its entries one by
 * one.
 */
#include "troops/battle/simulation/random.h"

#include <chrono>
#include <cstdlib>

namespace ostrevan::BattleLogic {
namespace {

constexpr int32_t MSEED = 161803398;

}  // namespace

Random::Random()
    : Random(static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1))) {
}

Random::Random(int32_t seed) {
    // Just the lowest 32-bit number is below -MBIG; std::abs cannot represent its opposite, so
    // MBIG stands in.
    int32_t mj = MSEED - (seed < -MBIG ? MBIG : std::abs(seed));
    int32_t mk = 1;
    SeedArray[kLag] = mj;
    for (size_t i = 1; i < kLag; ++i) {
        // 21 and 55 share no factor, so the 54 steps reach entries 1 to 54 once each.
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

void Random::NextBytes(std::span<uint8_t> buffer) {
    for (uint8_t& byte : buffer) byte = static_cast<uint8_t>(Next(256));
}

}  // namespace ostrevan::BattleLogic
