/*
 * Writes one alliance card into its labels; names go in as literal text, and members as the
 * current number over the maximum, so 42 of 50 reads 42/50.
 */
#include "alliance/membership/guild_facts.h"

#include "engine/text_format.h"
#include "foundation/formats.h"

namespace ostrevan {

COMPONENT(GuildFacts);

void GuildFacts::InitialData(const GuildCard& card) {
    guild_name_label->SetLiteral(card.szGuildName3);
    leader_label->SetLiteral(card.szLeaderName6);
    level_label->SetNumber(card.nLevel9);
    rank_label->SetNumber(card.nRank7);
    member_label->SetText(Format("{0}/{1}", card.nMemberNum10, card.nMaxMemberNum11));
    force_label->SetText(ZelCmn::GetNumStr(card.ArmyForceUlong15));
}

}  // namespace ostrevan
