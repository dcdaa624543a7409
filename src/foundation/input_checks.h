#pragma once

#include <cstddef>
#include <string_view>

namespace ostrevan {

// Names and mail addresses travel in fields of this many bytes.
inline constexpr size_t kMaxNameBytes = 32;

namespace ZelCmn {

// Both are false for an empty text.
bool IsNumeric(std::string_view text);
bool IsNumOrLetter(std::string_view text);

// These two tell the player what is wrong.
bool CheckMailFormat(std::string_view mail_str);
bool CheckPassFormat(std::string_view pass_str);

// True for a name with a space, a tab or a quote in it, and for one on the list of forbidden names.
bool IsContainBadName(std::string_view check_str);

}  // namespace ZelCmn
}  // namespace ostrevan
