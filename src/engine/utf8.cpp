/*
 * Steps through UTF-8 text and copes with malformed bytes. CharacterSize checks the character at
 * the front and gives 0 for a malformed one; Next turns that into a step of one byte, so lengths
 * and prefixes, which are built on Next, count such a byte as one character. Repair uses the 0
 * itself to see where a replacement goes.
 */
#include "engine/utf8.h"

#include <algorithm>
#include <bit>

namespace ostrevan::utf8 {
namespace {

bool IsContinuation(char byte) { return std::countl_one(static_cast<unsigned char>(byte)) == 1; }

// The size of the well-formed character that the text starts with, or 0.
size_t CharacterSize(std::string_view text) {
    // The text must not be empty, as front() needs a byte.
    const auto lead = static_cast<unsigned char>(text.front());
    const auto size = static_cast<size_t>(std::countl_one(lead));
    if (size == 0) return 1;
    if (size == 1 || size > 4 || size > text.size()) return 0;
    // Drops the length marks of the lead byte: for size 3 the mask is 0x0F, which leaves its four
    // bits of the code.
    char32_t code = lead & (0x7Fu >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if (!IsContinuation(byte)) return 0;
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    }
    // Refuses codes written longer than needed: 0xC1 0x81 would decode to 0x41, below the 0x80
    // that two bytes start from.
    constexpr char32_t kLeastOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLeastOfSize[size] && code <= 0x10FFFF && !surrogate ? size : 0;
}

size_t AsciiRun(std::string_view text) {
    const char* const end = text.data() + text.size();
    const char* at = text.data();
    while (at != end && (*at & 0x80) == 0) ++at;
    return static_cast<size_t>(at - text.data());
}

}  // namespace

size_t Next(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    return offset + std::max<size_t>(CharacterSize(text.substr(offset)), 1);
}

size_t Previous(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (size_t offset = 0; offset < text.size(); offset = Next(text, offset)) ++length;
    return length;
}

namespace {

// A well-formed character of four bytes lies beyond the basic plane.
size_t Utf16UnitsAt(std::string_view text, size_t offset) { return Next(text, offset) - offset == 4 ? 2 : 1; }

}  // namespace

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t offset = 0; offset < text.size(); offset = Next(text, offset)) units += Utf16UnitsAt(text, offset);
    return units;
}

std::string_view Utf16Prefix(std::string_view text, size_t units) {
    size_t offset = 0;
    while (offset < text.size()) {
        const size_t size = Utf16UnitsAt(text, offset);
        // With 3 units and two emoji, the first takes 2 and the second no longer fits in the 1
        // left.
        if (size > units) break;
        units -= size;
        offset = Next(text, offset);
    }
    return text.substr(0, offset);
}

std::string_view Prefix(std::string_view text, size_t characters) {
    size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters) offset = Next(text, offset);
    return text.substr(0, offset);
}

std::string Repair(std::string_view text, std::string_view replacement) {
    std::string repaired;
    repaired.reserve(text.size());
    while (!text.empty()) {
        // Copies ASCII in whole runs. Both sizes are 0 only at a malformed byte, which is replaced
        // and skipped alone: `a`, 0xFF, `b` becomes `a?b`.
        const size_t size = std::max(AsciiRun(text), CharacterSize(text));
        repaired += size > 0 ? text.substr(0, size) : replacement;
        text.remove_prefix(std::max<size_t>(size, 1));
    }
    return repaired;
}

}  // namespace ostrevan::utf8
