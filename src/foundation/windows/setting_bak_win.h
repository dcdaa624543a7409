/*
 * Declares a settings window that leaves the values kept on the device to an embedded
 * DeviceSettingsPanel and handles the VIP switch itself through the server. It has no field for a
 * choice under way, because the reply brings the accepted value along.
 */
#pragma once

#include "engine/window.h"
#include "foundation/windows/device_settings_panel.h"
#include "records/player_records.h"

namespace ostrevan {

// The older settings panel, which the builds for other stores open.
class SettingBakWin : public Window<SettingBakWin> {
public:
    static constexpr auto kPath = "Setting/SettingBakWin";

    void OnShowVipChangedRst(const CTSCMD::STC_GAMECMD_OPERATE_SET_VIP_DISPLAY_T& reply);

private:
    OPERATIONS(RevealPanel, OnShowVipChanged, QuitGame, GmMail, Open91Platform, OpenAccountManageWin);
    WIDGET(Tween, tween_position);
    WIDGET(Label, now_server);
    WIDGET(DeviceSettingsPanel, music_obj);
    WIDGET(Toggle, show_vip_On);
    WIDGET(Button, btn_91);
    WIDGET(Button, quit_btn);
    WIDGET(Button, account_btn);

    void OnCreated() override;
    void RevealPanel() { tween_position->PlayForward(); }
    void OnShowVipChanged(bool shown);
    void QuitGame();
    void GmMail();
    void Open91Platform();
    void OpenAccountManageWin();
};

}  // namespace ostrevan
