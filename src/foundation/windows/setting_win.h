#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "records/player_records.h"

namespace ostrevan {

struct HelpInfo;

// The pages of the help table that other windows lead to.
enum class HelpTopic : uint32_t {
    OpenHelpForce = 1,
    OpenHelpBT = 3,
    OpenHelpAlliance = 4,
    OpenHelpArena = 7,
    OpenHelpLimitShop = 8,
    OpenRiseofEmpire = 13,
    OpenAllianceAssist = 14,
    OpenMarket = 15,
    OpenAllianceCrystal = 16,
    OpenDragonTamer = 18,
    OpenDragonSummon = 19,
    OpenPegasusLegend = 20,
    OpenDarkKnight = 21,
    OpenAllianceWar = 22,
};

// The account, the settings, the help pages and the credits, a tab for each.
class SettingWin : public Window<SettingWin> {
public:
    static constexpr auto kPath = PrefabName::SettingWin;
    // For the help button of a feature. A topic that the table lacks opens the list of topics.
    static void OpenHelp(HelpTopic topic);

    void OpenHelpContentPanel(const HelpInfo& page);
    void HideVipRst(const STC_GAMECMD_SET_VIP_DISPLAY_T& reply);
    void ControlScoutReportRst(const STC_GAMECMD_CLOSE_SELF_SCOUT_MAIL_T& reply);

private:
    OPERATIONS(InitialData, ChangePanel, RegisterEmail, ModifyPass, OpenRedeemWin, OpenTermWin, FbConnect, HideVip,
               ControlScoutReport, CloseHelpContentPanel, ContactGM, OpenFacebook, OpenTwitter, OpenWiki);
    WIDGET(Sprite, lord_icon);
    WIDGET(Label, lord_name);
    WIDGET(Label, server_name);
    WIDGET(Object, noregister_obj);
    WIDGET(Object, regisgered_obj);
    WIDGET(Label, mail_account);
    WIDGET(Button, redeem_btn);
    WIDGET(Button, fb_btn);
    WIDGET(Toggle, hide_vip_switcher);
    WIDGET(Toggle, control_scout_switcher);
    WIDGET(Toggle, help_tab);
    WIDGET(ScrollView, help_panel);
    WIDGET(Template, help_item);
    WIDGET(Object, content_panel);
    WIDGET(ScrollView, content_drag_panel);
    WIDGET(Label, help_title);
    WIDGET(Label, help_content);
    WIDGET(Label, version_label);
    WIDGET(Object, other_obj);

    void OnCreated() override;
    void InitialData();
    void ChangePanel();

    void RegisterEmail();
    void ModifyPass();
    void OpenRedeemWin();
    void OpenTermWin();
    void FbConnect();

    void HideVip(bool hidden);
    void ControlScoutReport(bool delivered);
    void ShowSwitches();

    void ListHelpTopics();
    void CloseHelpContentPanel();

    void ContactGM();
    void OpenFacebook();
    void OpenTwitter();
    void OpenWiki();

    // As last sent; they go into the record once the server has accepted them.
    uint8_t display_vip = 1;
    uint8_t show_scout = 1;
};

}  // namespace ostrevan
