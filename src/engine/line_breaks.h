#pragma once

#include <string_view>
#include <vector>

namespace ostrevan {

// Whether a line may end before the character at `offset`: never inside what is seen as one sign, such as a letter
// and the vowel or tone mark above it, a Devanagari conjunct, or a Thai vowel written before its consonant.
bool MayBreakBefore(std::string_view text, size_t offset);

// Where a line may end between words, in order: before a space, after a zero-width space, which writers of scripts
// without spaces may put between words, and between the words of a Thai run, as the distribution's word list finds
// them.
std::vector<size_t> WordEnds(std::string_view paragraph);

}  // namespace ostrevan
