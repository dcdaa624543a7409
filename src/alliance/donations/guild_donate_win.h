/*
 * Declares a window with two panels, one for the targets and one for the resources, switched by
 * ShowResPanel and redrawn together by InitialData.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// What to donate to, and then with what.
class GuildDonateWin : public Window<GuildDonateWin> {
public:
    static constexpr auto kPath = PrefabName::GuildDonateWin;

    void InitialData(bool reset);

private:
    OPERATIONS(InitialData, DonateGuildTech, CloseSelectResPanel, OpenDonationIntro);
    WIDGET(Object, guild_tech_panel);
    WIDGET(Object, select_res_obj);
    WIDGET(Tween, select_res_tween);
    WIDGET(Label, donate_desc_label);
    WIDGET(ScrollView, guild_tech_grid);
    WIDGET(ScrollView, select_res_grid);
    WIDGET(Widget, target_obj);
    WIDGET(Template, guild_tech_item);
    WIDGET(Template, res_item);

    void DonateGuildTech(uint32_t tech_id);
    void CloseSelectResPanel();
    void OpenDonationIntro();

    bool ShowResPanel = false;
    // Starts as the alliance's level, id 0, and keeps the last choice after the resource panel
    // closes.
    uint32_t now_tech_id = 0;
};

}  // namespace ostrevan
