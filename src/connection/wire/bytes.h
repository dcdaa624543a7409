#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The bytes of a text, without copying them.
inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

namespace DataConvert {

Bytes StrToBytes(std::string_view str);

// The bytes before the first zero byte.
ByteView StrAdd0(ByteView strbuff);

// The text before the first zero byte. Broken UTF-8 becomes U+FFFD, so the result is always safe to draw.
std::string BytesToStr(ByteView strbuff);
// The same for a text of its own length, which ends in U+FFFD where anything but zeros follows its first zero: the rest
// is not shown, as no peer that reads up to the zero shows it, but the reader sees that something was left out.
std::string MarkedBytesToStr(ByteView strbuff);

}  // namespace DataConvert
}  // namespace ostrevan
