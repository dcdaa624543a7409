/*
 * Declares the window with the paged list of alliances, the search by name and the founding form.
 * InitialData is public and also listed among the operations; its flag says whether the main list
 * goes back to its start when the window is drawn again.
 */
#pragma once

#include "alliance/guild_manager.h"
#include "engine/ui/input.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/pager.h"

namespace ostrevan {

// Where a lord without an alliance finds or founds one.
class GuildCreateWin : public Window<GuildCreateWin> {
public:
    static constexpr auto kPath = PrefabName::GuildCreateWin;

    void InitialData(bool reset);

private:
    OPERATIONS(InitialData, ChangePanel, TurnPage, SearchGuild, CreateGuild);
    WIDGET(ScrollView, guild_list_panel);
    WIDGET(ScrollView, search_guild_list_grid);
    WIDGET(Template, guild_item);
    WIDGET(Pager, pager);
    WIDGET(Input, search_name_input);
    WIDGET(Input, guild_name_input);
    WIDGET(Label, search_rst_label);
    WIDGET(Label, need_money_label);
    WIDGET(Label, own_gold_label);

    void ChangePanel();
    void TurnPage();
    void SearchGuild();
    void CreateGuild();
};

}  // namespace ostrevan
