/*
 * Leads from the notice about a missing VIP level to the VIP introduction or the recharge window.
 */
#include "quests/events/lack_vip_win.h"

#include "quests/events/vip_info_win.h"
#include "quests/platform/recharge_win_apple.h"

namespace ostrevan {

COMPONENT(LackVipWin);

void LackVipWin::OpenVipIntro() { VIPInfoWin::OpenWindow(); }
void LackVipWin::OpenRechargeWin() { RechargeWinApple::OpenWindow(); }

}  // namespace ostrevan
