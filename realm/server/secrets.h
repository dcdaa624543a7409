#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "connection/wire/bytes.h"

namespace ostrevan::realm {

// From the system, for keys, tickets and salts. Never for the game, which must replay.
Bytes RandomBytes(size_t count);

// A random salt followed by the PBKDF2 hash of a secret. All zeros matches nothing.
using SealedSecret = std::array<uint8_t, 48>;

SealedSecret Seal(std::string_view secret);
bool Matches(const SealedSecret& sealed, std::string_view secret);

}  // namespace ostrevan::realm
