/*
 * Fills the settings window from the shared player record and the help table, and sends changes of
 * two switches to the server. A switch handler notes the new value and sends it, the matching Rst
 * method copies it into the record if accepted, and ShowSwitches then draws both switches from the
 * record, which undoes a refused change. Help has two views that replace one another: the list of
 * topics, and the content of one page, reached from a row or through OpenHelp.
 */
#include "foundation/windows/setting_win.h"

#include "connection/account/modify_pass_win.h"
#include "connection/account/register_account_win.h"
#include "connection/requests.h"
#include "engine/services/services.h"
#include "foundation/icon_names.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/settings.h"
#include "foundation/widgets/row_list.h"
#include "foundation/windows/redeem_win.h"
#include "foundation/windows/term_win.h"
#include "quests/platform/fb_manager.h"
#include "social/write_special_message_win.h"
#include "tables/description_tables.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

// An alias of the shared record, not a copy: what the reply methods write here is seen wherever
// the record is read.
CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;

// One topic of the help list.
class HelpItem : public Component {
public:
    void InitialData(const HelpInfo& info) {
        // Copied, since the list that ListHelpTopics passes in is local and gone by the time the
        // row is tapped.
        now_info = info;
        title_label->SetText(info.HelpTitle);
    }

private:
    OPERATIONS(OpenHelpContent);
    WIDGET(Label, title_label);

    // The row finds its window by going up the object tree, so it must be placed somewhere beneath
    // a SettingWin.
    void OpenHelpContent() { object().GetAbove<SettingWin>()->OpenHelpContentPanel(now_info); }

    HelpInfo now_info;
};

}  // namespace

COMPONENT(HelpItem);
COMPONENT(SettingWin);

void SettingWin::OpenHelp(HelpTopic topic) {
    SettingWin* window = OpenWindow();
    if (!window) return;
    window->help_tab->SetChecked();
    // An unknown topic is looked up without adding it to the table, and the window then stays open
    // without a page being chosen.
    const auto page = CommonMB::HelpInfo_Map.find(static_cast<uint32_t>(topic));
    if (page != CommonMB::HelpInfo_Map.end()) window->OpenHelpContentPanel(page->second);
}

void SettingWin::OnCreated() {
    const bool has_extras = CommonData::APP_VERSION == APP_VERSION_TYPE::DRASKOL_VERSION;
    redeem_btn->Show(has_extras);
    other_obj->Show(has_extras);
    // This edition has no network to share to: a Share button would do nothing.
    fb_btn->Hide();
    version_label->SetText("Version " + CommonMB::ClientVersion);
    ListHelpTopics();
    ShowSwitches();
    InitialData();
    // A refresh redraws the account part alone; the switches are redrawn after their own requests.
    PlayerInfoManager::RefreshPlayerDataCallBack.Subscribe(this, [this] { InitialData(); });
}

void SettingWin::InitialData() {
    lord_icon->SetSprite(ZelCmn::GetCharIconName(player.nHeadID));
    lord_name->SetLiteral(player.CharName);
    server_name->SetText(CommonData::select_server.ServerName);
    noregister_obj->Show(!player.BindMail);
    regisgered_obj->Show(player.BindMail);
    // Until a mail address is bound, the account's name comes from the device id, which is a credential.
    mail_account->SetLiteral(player.BindMail ? player.AccountName : "");
}

// Besides renewing the account part, this leaves an open help page, so the help tab shows its list
// again.
void SettingWin::ChangePanel() {
    InitialData();
    CloseHelpContentPanel();
}

void SettingWin::RegisterEmail() { RegisterAccountWin::OpenWindow(); }
void SettingWin::ModifyPass() { ModifyPassWin::OpenWindow(); }
void SettingWin::OpenRedeemWin() { RedeemWin::OpenWindow(); }
void SettingWin::OpenTermWin() { TermWin::OpenWindow(); }
void SettingWin::FbConnect() { FBManager::ShareForFacebook(); }

void SettingWin::HideVip(bool hidden) {
    // The switch says "hide" while the field says "display": checked gives hidden = true and sends
    // 0. The value is kept because HideVipRst takes just the result from the reply.
    display_vip = !hidden;
    // If nothing was sent, the record still has the old value and redrawing from it turns the
    // switch back.
    if (!SendAndAwait(CTS_GAMECMD_SET_VIP_DISPLAY_T{.bDisplay3 = display_vip})) ShowSwitches();
}

void SettingWin::HideVipRst(const STC_GAMECMD_SET_VIP_DISPLAY_T& reply) {
    if (!Refused(reply.nRst1)) player.ShowVip = display_vip;
    ShowSwitches();
}

void SettingWin::ControlScoutReport(bool delivered) {
    // Inverted like the VIP switch, but sent as bClose3: with delivered = true, show_scout becomes
    // 0 and the reports are not closed. ShowSwitches inverts the record again, so 0 shows as
    // checked.
    show_scout = !delivered;
    if (!SendAndAwait(CTS_GAMECMD_CLOSE_SELF_SCOUT_MAIL_T{.bClose3 = show_scout})) ShowSwitches();
}

void SettingWin::ControlScoutReportRst(const STC_GAMECMD_CLOSE_SELF_SCOUT_MAIL_T& reply) {
    // Written on acceptance only, so until then the record holds what the server last agreed to.
    if (!Refused(reply.nRst1)) player.ShowScout = show_scout;
    ShowSwitches();
}

void SettingWin::ShowSwitches() {
    hide_vip_switcher->SetCheckedQuietly(!player.ShowVip);
    control_scout_switcher->SetCheckedQuietly(!player.ShowScout);
}

void SettingWin::ListHelpTopics() {
    std::vector<HelpInfo> topics;
    for (const auto& [id, page] : CommonMB::HelpInfo_Map) {
        // Pages without a title get no row, but OpenHelp can still reach them by their number.
        if (!page.HelpTitle.empty()) topics.push_back(page);
    }
    FillRows<HelpItem>(*help_panel, *help_item, topics);
}

void SettingWin::OpenHelpContentPanel(const HelpInfo& page) {
    help_title->SetText(page.HelpTitle);
    help_content->SetText(page.HelpContent);
    help_panel->Hide();
    content_panel->Show();
    // The same panel serves all pages, so without this a new page could open where the last one
    // had been scrolled to.
    content_drag_panel->ScrollToStart();
}

void SettingWin::CloseHelpContentPanel() {
    content_panel->Hide();
    help_panel->Show();
}

void SettingWin::ContactGM() {
    // Opened without a window to show for it, there is nothing to address, hence the check.
    if (auto* window = WriteSpecialMessageWin::OpenWindow()) window->AddressToGM();
}

void SettingWin::OpenFacebook() { Services().device.OpenUrl(AppSettings().facebook_page); }
void SettingWin::OpenTwitter() { Services().device.OpenUrl(AppSettings().twitter_page); }
void SettingWin::OpenWiki() { Services().device.OpenUrl(AppSettings().wiki_page); }

}  // namespace ostrevan
