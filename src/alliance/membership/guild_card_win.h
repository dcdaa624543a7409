/*
 * Declares the window for one alliance's card. A caller hands the record to InitialData; a
 * GuildFacts part, an introduction label and one button make up the view, and two operations
 * answer the player.
 */
#pragma once

#include "alliance/guild_manager.h"
#include "alliance/membership/guild_facts.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/guild_records.h"

namespace ostrevan {

// Any alliance's card, from which to apply.
class GuildCardWin : public Window<GuildCardWin> {
public:
    static constexpr auto kPath = PrefabName::GuildCardWin;

    void InitialData(const GuildCard& card);

private:
    OPERATIONS(ContactLeader, OperateGuild);
    WIDGET(GuildFacts, facts);
    WIDGET(Label, intro_label);
    WIDGET(Button, operate_btn);

    void ContactLeader();
    void OperateGuild();

    GuildCard now_card;
};

}  // namespace ostrevan
