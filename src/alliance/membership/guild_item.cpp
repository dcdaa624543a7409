/*
 * Draws alliances as rows of a paged list. ListGuilds picks one of the two lists that GuildManager
 * holds and makes a GuildItem of each entry, up to one page; the row keeps the alliance's ID so
 * that its button opens the details of the same alliance.
 */
#include "alliance/membership/guild_item.h"

#include "alliance/guild_manager.h"
#include "engine/text_format.h"
#include "foundation/formats.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"

namespace ostrevan {

COMPONENT(GuildItem);

// A template, as the two record types share these field names but are separate types.
void GuildItem::Fill(const auto& guild) {
    guild_id_ = guild.nGuildID1;
    rank_label->SetNumber(guild.nRank6);
    name_label->SetLiteral(guild.szGuildName3);
    leader_label->SetLiteral(guild.szLeaderName5);
    member_label->SetText(Format("{0}/{1}", guild.nMemberNum7, guild.nMemberMaxNum8));
    force_label->SetText(ZelCmn::GetNumStr(guild.nTotalForce10));
    detail_btn->SetText(Text(guild.bApplyJoin11 == 1 ? MB_TEXT::APPLY_TITLE : MB_TEXT::CHECK_TITLE));
}

void GuildItem::InitialData(const GuildSmpInfo& guild) { Fill(guild); }

void GuildItem::InitialDataV2(const GuildSmpInfoV2& guild) { Fill(guild); }

void GuildItem::OpenGuildDetailWin() { GuildManager::instance().ShowGuildDetailWin(guild_id_); }

void ListGuilds(Widget& list, const Template& row, Pager& pager) {
    const GuildManager& guilds = GuildManager::instance();
    // The V2 list wins whenever it has entries; the other is the fallback, and if both are empty
    // no rows are drawn.
    if (guilds.guild_v2_list.empty()) {
        FillRows<GuildItem>(list, row, AtMost(guilds.guild_list, GuildManager::item_num_max));
    } else {
        FillRows<GuildItem>(list, row, AtMost(guilds.guild_v2_list, GuildManager::item_num_max),
                            [](GuildItem& item, const GuildSmpInfoV2& guild) { item.InitialDataV2(guild); });
    }
    pager.SetTotal(guilds.guild_num_max);
}

}  // namespace ostrevan
