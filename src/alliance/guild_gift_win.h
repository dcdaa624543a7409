/*
 * Declares the window for the gifts, the item won and the gift switch, redrawn by messages from
 * GuildManager.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/guild_records.h"

namespace ostrevan {

// The boxes that members' purchases have brought.
class GuildGiftWin : public Window<GuildGiftWin> {
public:
    static constexpr auto kPath = PrefabName::GuildGiftWin;

    void InitialData();

private:
    // GuildManager sends InitialData and ShowGiftResult as strings, so renaming either here means
    // changing it there too.
    OPERATIONS(InitialData, ShowGiftResult, RereshGiftUI, OpenRechargeWin, SetAllianceGift);
    WIDGET(ScrollView, gift_grid);
    WIDGET(ScrollView, rule_grid);
    WIDGET(Template, gift_item);
    WIDGET(Template, rule_item);
    WIDGET(Label, no_gift_label);
    WIDGET(Label, desc_label);
    WIDGET(Label, got_item_name);
    WIDGET(Toggle, rule_tab);
    WIDGET(Toggle, alliance_gift_check);
    WIDGET(Object, got_item);
    WIDGET(Sprite, got_item_bg);
    WIDGET(Tween, got_tween);

    // The rule rows are added here and not in InitialData, which runs again after a claim and
    // would add them twice.
    void OnStart() override;
    void ShowGiftResult(const ItemUnit& won);
    void RereshGiftUI();
    void OpenRechargeWin();
    // The box follows the server's answer alone.
    void SetAllianceGift();
};

}  // namespace ostrevan
