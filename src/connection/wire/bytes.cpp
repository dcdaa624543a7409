/*
 * Converts between text and raw bytes, with the first zero byte ending a text on the way in.
 */
#include "connection/wire/bytes.h"

#include <algorithm>

#include "engine/utf8.h"

namespace ostrevan::DataConvert {

Bytes StrToBytes(std::string_view str) { return {str.begin(), str.end()}; }

ByteView StrAdd0(ByteView strbuff) { return {strbuff.begin(), std::ranges::find(strbuff, 0)}; }

std::string BytesToStr(ByteView strbuff) {
    const ByteView bytes = StrAdd0(strbuff);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Plain ASCII is valid UTF-8 already and needs no repair.
    const bool ascii = std::ranges::all_of(bytes, [](uint8_t byte) { return byte < 0x80; });
    return ascii ? std::string(text) : utf8::Repair(text, "\uFFFD");
}

std::string MarkedBytesToStr(ByteView strbuff) {
    std::string text = BytesToStr(strbuff);
    const ByteView after = strbuff.subspan(StrAdd0(strbuff).size());
    // The rest starts at the zero itself: "ab", 0, 0 stays "ab", but "ab", 0, "c" gains the mark.
    if (std::ranges::any_of(after, [](uint8_t byte) { return byte != 0; })) text += "\uFFFD";
    return text;
}

}  // namespace ostrevan::DataConvert
