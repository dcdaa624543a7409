#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

// Text is UTF-8 everywhere; positions are byte offsets and lengths are counted in characters.
namespace ostrevan::utf8 {

// The offset of the character after, or before, the one at `offset`; never outside the text.
size_t Next(std::string_view text, size_t offset);
size_t Previous(std::string_view text, size_t offset);

size_t Length(std::string_view text);
std::string_view Prefix(std::string_view text, size_t characters);
// The same in 16-bit units, as the servers count texts: a character beyond the basic plane, such as an emoji, counts
// two, and is kept whole or not at all.
size_t Utf16Length(std::string_view text);
std::string_view Utf16Prefix(std::string_view text, size_t units);

// The text with `replacement` in place of every byte that is no part of a well-formed character.
std::string Repair(std::string_view text, std::string_view replacement = "?");

// A run of characters, from `first` to `last` inclusive, as the tables of scripts and signs list them.
struct Span {
    char32_t first;
    char32_t last;
};

inline bool In(char32_t code, std::initializer_list<Span> spans) {
    return std::ranges::any_of(spans, [code](Span span) { return code >= span.first && code <= span.last; });
}

}  // namespace ostrevan::utf8
