/*
 * Fills the window with a row per fight in GuildManager's war_situation_list, and swaps the heads
 * for the peace notice when that list is empty.
 */
#include "alliance/guild_war_situation_win.h"

#include "alliance/guild_manager.h"
#include "foundation/widgets/row_list.h"

namespace ostrevan {

class GuildWarSituationItem : public Component {
public:
    void InitialData(const GuildCombatStatus& fight) {
        using enum GuildCombatStatus::enum_status;
        if (fight.nStatus1 != status_marching && fight.nStatus1 != status_occupying) return;
        // After the check above, the defence sprite can only mean status_marching.
        icon->SetSprite(fight.nStatus1 == status_occupying ? "siege_icon" : "defense_icon");
        attacker_label->SetLiteral(fight.szAttackerName7);
        defender_label->SetLiteral(fight.szObjName4);
    }

private:
    WIDGET(Sprite, icon);
    WIDGET(Label, attacker_label);
    WIDGET(Label, defender_label);
};

COMPONENT(GuildWarSituationItem);
COMPONENT(GuildWarSituationWin);

void GuildWarSituationWin::InitialData() {
    // Rows come from the list as it stands, so a newer one shows once this runs again.
    FillRows<GuildWarSituationItem>(*situation_grid, *situation_item, GuildManager::instance().war_situation_list);
    situation_grid->ScrollToStart();
    const bool at_war = !GuildManager::instance().war_situation_list.empty();
    heads->Show(at_war);
    at_peace->Show(!at_war);
}

}  // namespace ostrevan
