/*
 * Fills and drives the window for finding or founding an alliance. What it lists comes from
 * GuildManager, which holds the current page and the search results; InitialData redraws from that
 * state, and the player's acts go back to the manager as requests, names being checked first.
 */
#include "alliance/membership/guild_create_win.h"

#include "alliance/membership/guild_item.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/input_checks.h"
#include "foundation/popups.h"
#include "foundation/texts.h"
#include "foundation/widgets/row_list.h"
#include "tables/alliance_tables.h"

namespace ostrevan {
namespace {

GuildManager& Guild() { return GuildManager::instance(); }

}  // namespace

COMPONENT(GuildCreateWin);

void GuildCreateWin::InitialData(bool reset) {
    ListGuilds(*guild_list_panel, *guild_item, *pager);
    if (reset) guild_list_panel->ScrollToStart();
    FillRows<GuildItem>(*search_guild_list_grid, *guild_item, Guild().search_guild_list);
    search_rst_label->SetText(Text(MB_TEXT::NO_FIND_GUILD));
    search_rst_label->Show(Guild().search_guild_list.empty());
    need_money_label->SetText(Text(MB_TEXT::CREATE_GUILD_MONEY, ZelCmn::GetNumStr(CommonMB::CreateGuild_Cost)));
    own_gold_label->SetText(Text(MB_TEXT::OWN_GOLD, ZelCmn::GetNumStr(CommonData::player_online_info.Gold)));
}

// The old results are cleared before the redraw so that the grid comes up empty. InitialData then
// shows the no-result label for the empty list, so it has to be hidden afterwards: nothing has
// been searched yet.
void GuildCreateWin::ChangePanel() {
    Guild().search_guild_list.clear();
    InitialData(true);
    search_rst_label->Hide();
}

void GuildCreateWin::TurnPage() { Guild().ReqGuildList(pager->index(), GuildManager::item_num_max, true); }

void GuildCreateWin::SearchGuild() {
    if (search_name_input->text().size() > kMaxNameBytes) return Warn(MB_TEXT::GUILD_NAME_TOO_LONG);
    Guild().SearchGuild(search_name_input->text());
}

void GuildCreateWin::CreateGuild() {
    const std::string name = guild_name_input->text();
    if (name.empty() || ZelCmn::IsContainBadName(name)) return Warn(MB_TEXT::BAD_CHAR);
    // The limit counts bytes, not characters, so a name in a multi-byte script reaches it sooner.
    if (name.size() > kMaxNameBytes) return Warn(MB_TEXT::GUILD_NAME_TOO_LONG);
    Guild().CreateGuild(name);
}

}  // namespace ostrevan
