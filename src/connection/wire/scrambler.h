#pragma once

#include <cstdint>
#include <span>

// The scrambler of data frames and cached tables. Every call rolls the key, so both ends must process the same data in
// the same order. A key has at least one byte; empty data leaves it as it is.
namespace ostrevan::CSM {

void encode2(std::span<uint8_t> dat, std::span<uint8_t> key);
void decode2(std::span<uint8_t> dat, std::span<uint8_t> key);

}  // namespace ostrevan::CSM
