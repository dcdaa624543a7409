/*
 * Lists the join requests in GuildManager's apply_list, one row for each lord, with a notice in
 * place of an empty list. A row keeps its lord's account id and passes it to GuildManager when he
 * is accepted or refused. Neither answer touches the row itself; the rows change when InitialData
 * fills them again.
 */
#include "alliance/membership/guild_apply_win.h"

#include "alliance/guild_manager.h"
#include "foundation/formats.h"
#include "foundation/icon_names.h"
#include "foundation/player_info_manager.h"
#include "foundation/widgets/row_list.h"

namespace ostrevan {
namespace {

GuildManager& Guild() { return GuildManager::instance(); }

}  // namespace

class GuildApplyItem : public Component {
public:
    void InitialData(const GuildJoinEvent& lord) {
        account_id = lord.nAccountID1;
        icon->SetSprite(ZelCmn::GetCharSmpIconName(lord.nHeadID5));
        name_label->SetLiteral(lord.szName3);
        level_label->SetText(LevelText(lord.nLevel4));
        force_label->SetText(ZelCmn::GetNumStr(lord.nArmyForce6));
    }

private:
    OPERATIONS(AgreeApply, RefuseApply, OpenPlayerInfoWin);
    WIDGET(Sprite, icon);
    WIDGET(Label, name_label);
    WIDGET(Label, level_label);
    WIDGET(Label, force_label);

    void AgreeApply() { Guild().AgreeJoinGuild(account_id); }

    void RefuseApply() { Guild().RefuseJoinGuild(account_id); }

    void OpenPlayerInfoWin() {
        // 0 is the value before InitialData has filled the row, so no card is asked for then.
        if (account_id != 0) PlayerInfoManager::instance().OpenPlayerCardWin(account_id, true);
    }

    uint64_t account_id = 0;
};

COMPONENT(GuildApplyItem);
COMPONENT(GuildApplyWin);

void GuildApplyWin::InitialData() {
    FillRows<GuildApplyItem>(*apply_grid, *apply_item, Guild().apply_list);
    // Set on every fill, so the notice goes again once a request is listed.
    no_apply_label->Show(Guild().apply_list.empty());
}

}  // namespace ostrevan
