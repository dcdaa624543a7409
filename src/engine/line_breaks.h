#pragma once

#include <string_view>
#include <vector>

namespace ostrevan {

// Whether a line may end before the character at `offset`: never inside what is seen as one sign, such as a letter
// and the vowel or tone mark above it, a Devanagari conjunct, a Thai vowel written before its consonant, or the two
// country letters of a flag.
bool MayBreakBefore(std::string_view text, size_t offset);

// The nearest places before and after `offset` where one sign ends and the next begins, `offset` itself excluded.
size_t SignStartBefore(std::string_view text, size_t offset);
size_t SignEndAfter(std::string_view text, size_t offset);

// Where what Backspace takes back begins: the last character written before `offset`, one mark at a time, as a
// writer of Thai or Devanagari corrects a tone mark or a vowel sign; but what is never seen alone, a joiner, a
// variation or a skin tone, goes with the letter before it, and a joiner left at the end goes too. A flag goes whole.
size_t LastTypedBefore(std::string_view text, size_t offset);

// Where the whole signs end before `offset`, once `refused` cannot follow: a joiner or a Thai vowel written before
// its consonant waits for whatever comes after it, a virama for a consonant or a joiner to join, and what waited for
// the refused letter goes with it, as does the first letter of a flag whose second is refused, and the figure that a
// refused keycap was to go around. A virama before anything else ends its word as written, and stays.
size_t WholeSignsEnd(std::string_view text, size_t offset, std::string_view refused);

// Where a line may end between words, in order: before a space, after a zero-width space, which writers of scripts
// without spaces may put between words, and between the words of a Thai run, as the distribution's word list finds
// them.
std::vector<size_t> WordEnds(std::string_view paragraph);

}  // namespace ostrevan
