/*
 * Small helpers for the alliance windows that share no state: one checks a text before it is sent,
 * the others take short texts, counts and sprite names from the tables.
 */
#include "alliance/guild_texts.h"

#include "engine/utf8.h"
#include "foundation/popups.h"
#include "records/guild_records.h"
#include "tables/alliance_tables.h"
#include "tables/item_tables.h"
#include "tables/reward_text.h"

namespace ostrevan {

bool CheckGuildText(std::string_view text) {
    // Counted in UTF-16 units: 600 characters that need a surrogate pair each make 1200 and are
    // refused.
    constexpr size_t kLongestText = 1024;
    const bool fits = !text.empty() && utf8::Utf16Length(text) <= kLongestText;
    if (!fits) Warn(text.empty() ? MB_TEXT::CONTENT_IS_NULL : MB_TEXT::CONTENT_TOO_LONG);
    return fits;
}

uint32_t MedalsOf(const GuildDonationInfo& donation) {
    const auto reward = ParseNumberGroups(donation.RewardItem, 2);
    // Only a single group counts; none or several give 0.
    return reward.size() == 1 ? reward[0][1] : 0;
}

std::string InstanceChestText(uint32_t stage, char sign) {
    const auto items = ParseNumberGroups(ZelCmn::GetGuildInstanceInfo(stage).ItemStr, 2);
    return items.size() == 1 ? ZelCmn::GetItemInfo(items[0][0]).Name + sign + std::to_string(items[0][1]) : "";
}

const char* PostIconName(GuildPost post) {
    switch (post) {
        case GuildPost::guild_position_chief: return "chief_icon";
        case GuildPost::guild_position_vice_chief: return "deputy_icon";
        default: return "member_icon";
    }
}

}  // namespace ostrevan
