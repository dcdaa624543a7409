/*
 * Binds each message code to the member of the player info manager or of a settings or redeem
 * window that handles the reply. A reply handled in this area needs its own line in
 * AddFoundationRoutes.
 */
#include "connection/routes.h"

#include "foundation/player_info_manager.h"
#include "foundation/windows/redeem_win.h"
#include "foundation/windows/setting_bak_win.h"
#include "foundation/windows/setting_win.h"

namespace ostrevan {

void AddFoundationRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_CHAR_ATB, &PlayerInfoManager::ProcessPlayerInfo);
    routes.Add(GAMECMD_GET_SIMPLE_CHAR_ATB, &PlayerInfoManager::GetPlayerSmpInfoRst);
    routes.Add(GAMECMD_GET_KICK_CLIENT_ALL, &PlayerInfoManager::ReqKickClientDataRst);
    routes.Add(GAMECMD_GET_PLAYER_CARD, &PlayerInfoManager::OpenPlayerCardWinRst);
    routes.Add(GAMECMD_SET_VIP_DISPLAY, &SettingWin::HideVipRst);
    routes.Add(GAMECMD_CLOSE_SELF_SCOUT_MAIL, &SettingWin::ControlScoutReportRst);
    routes.Add(GAMECMD_USE_CARD, &RedeemWin::ReqRedeemRst);
    // This code belongs to CTSCMD, so the using declaration for GAME_MSG does not cover it.
    routes.Add(CTSCMD::CTS_GAMECMD_OPERATE_SET_VIP_DISPLAY, &SettingBakWin::OnShowVipChangedRst);
}

}  // namespace ostrevan
