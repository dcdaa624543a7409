#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrevan {

struct GuildDonationInfo;
enum class GuildPost : uint32_t;

// Whether an introduction or a comment may be sent. Tells the player what is wrong.
bool CheckGuildText(std::string_view text);
// The medals that a donation's reward text names.
uint32_t MedalsOf(const GuildDonationInfo& donation);
// The item in a stage's chest, `sign`, and its count. Empty when the table names none.
std::string InstanceChestText(uint32_t stage, char sign);
// The sprite that marks a member's post.
const char* PostIconName(GuildPost post);

}  // namespace ostrevan
