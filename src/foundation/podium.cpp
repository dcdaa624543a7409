/*
 * Puts a colour tag around text for ranks 1 to 3 and escapes the text for every rank, so markup
 * inside it is not interpreted.
 */
#include "foundation/podium.h"

#include <array>

#include "engine/ui/text_layout.h"

namespace ostrevan {
namespace {

constexpr std::array kPodiumColours{"[930314]", "[910393]", "[038B93]"};

}  // namespace

bool IsOnPodium(uint32_t rank) { return rank >= 1 && rank <= kPodiumColours.size(); }

std::string SetFontColor(std::string_view text, uint32_t rank) {
    return IsOnPodium(rank) ? kPodiumColours[rank - 1] + EscapeMarkup(text) + "[-]" : EscapeMarkup(text);
}

}  // namespace ostrevan
