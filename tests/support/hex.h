/*
 * Turns readable hex text into bytes for tests.
 */
#pragma once

#include <string>
#include <string_view>

#include "connection/wire/bytes.h"

namespace ostrevan::test {

// "06 1b27" is the bytes 06, 1B, 27.
inline Bytes Hex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        // Takes two digits at a time; an odd last digit becomes a byte alone, so "1b2" gives 1B,
        // 02.
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace ostrevan::test
