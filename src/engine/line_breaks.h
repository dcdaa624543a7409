#pragma once

#include <string_view>
#include <vector>

namespace ostrevan {

// Whether a line may end before the character at `offset`: never inside what is seen as one sign, such as a letter
// and the vowel or tone mark above it, a Devanagari conjunct, or a Thai vowel written before its consonant.
bool MayBreakBefore(std::string_view text, size_t offset);

// Where a line may end between words, in order: before a space, and after a zero-width space, which writers of
// scripts without spaces put between words.
std::vector<size_t> WordEnds(std::string_view paragraph);

}  // namespace ostrevan
