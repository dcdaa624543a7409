/*
 * Runs the older settings window, whose buttons depend on the platform version. The VIP switch
 * moves before the server has agreed: OnShowVipChanged sends the choice, and OnShowVipChangedRst
 * sets the switch again from the player record.
 */
#include "foundation/windows/setting_bak_win.h"

#include "connection/requests.h"
#include "engine/services/services.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/preferences.h"
#include "social/write_message_win.h"

namespace ostrevan {

COMPONENT(SettingBakWin);

void SettingBakWin::OnCreated() {
    const bool platform_has_accounts = CommonData::VERSION == VERSION_TYPE::VERSION_91;
    btn_91->Show(platform_has_accounts);
    quit_btn->Show(platform_has_accounts);
    account_btn->Show(!platform_has_accounts);
    // Makes the effect slider of the embedded panel change the click volume instead of the general
    // sound volume.
    music_obj->effects_are_click_only = true;
    now_server->SetText(CommonData::select_server.ServerName);
    show_vip_On->SetCheckedQuietly(CommonData::player_online_info.ShowVip);
}

void SettingBakWin::OnShowVipChanged(bool shown) {
    // When the request is not sent no reply will correct the switch, so it is put back here.
    if (!SendAndAwait(CTSCMD::CTS_GAMECMD_OPERATE_SET_VIP_DISPLAY_T{.bVipDisplay3 = shown}))
        show_vip_On->SetCheckedQuietly(!shown);
}

void SettingBakWin::OnShowVipChangedRst(const CTSCMD::STC_GAMECMD_OPERATE_SET_VIP_DISPLAY_T& reply) {
    // The record takes the value from the reply and stays as it was on refusal; the next line then
    // returns the switch to the old state.
    if (!Refused(reply.nRst1)) CommonData::player_online_info.ShowVip = reply.bVipDisplay2;
    show_vip_On->SetCheckedQuietly(CommonData::player_online_info.ShowVip);
}

void SettingBakWin::QuitGame() { Services().device.Quit(); }

void SettingBakWin::GmMail() { WriteMessageWin::OpenWindow(); }

void SettingBakWin::Open91Platform() { ZelCmn::SendMessage(preferences::kPlatformBridge, "Open91Platform"); }

void SettingBakWin::OpenAccountManageWin() {
    if (Object* window = ZelCmn::GetObjFromPrefab("AccountManageWin")) window->Call("RevealPanel");
}

}  // namespace ostrevan
