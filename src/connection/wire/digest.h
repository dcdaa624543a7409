#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "connection/wire/bytes.h"

// RFC 1321.
namespace ostrevan::MD5 {

using Digest = std::array<uint8_t, 16>;

Digest CalcMD5(ByteView data);

// 32 lowercase hexadecimal digits.
std::string CalcMD5String(ByteView data);
std::string CalcMD5String(std::string_view text);

}  // namespace ostrevan::MD5

namespace ostrevan::DataConvert {

// IEEE 802.3.
uint32_t CRC32(ByteView s);

// A frame's check byte: the four bytes of the CRC-32, folded together.
uint8_t CRC8(ByteView buff);

}  // namespace ostrevan::DataConvert
