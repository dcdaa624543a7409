#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrevan {

bool IsOnPodium(uint32_t rank);
// The plain text as markup, in the colour of its rank if that is one of the first three.
std::string SetFontColor(std::string_view text, uint32_t rank);

}  // namespace ostrevan
