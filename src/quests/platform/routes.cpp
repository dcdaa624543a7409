/*
 * Ties the replies about diamond recharge, free diamonds and the lottery to their handlers. The
 * lottery is split: its content goes to the manager, the result of a draw straight to the window.
 */
#include "connection/routes.h"

#include "quests/events/draw_info_win.h"
#include "quests/events/draw_manager.h"
#include "quests/events/free_gem_manager.h"
#include "quests/platform/recharge_manager.h"

namespace ostrevan {

void AddDiamondRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_RECHARGE_DIAMOND, &RechargeManager::PurchaseSuccess);
    routes.Add(GAMECMD_GET_FREE_DIAMOND_STATUS, &FreeGemManager::ReqFreeGemDataRst);
    routes.Add(GAMECMD_FETCH_FREE_DIAMOND, &FreeGemManager::ReqClaimFreeGemRst);
    routes.Add(GAMECMD_GET_LOTTERY_CONTENT, &DrawManager::GetDrawLotteryRst);
    routes.Add(GAMECMD_DRAW_LOTTERY, &DrawInfoWin::DrawRst);
}

}  // namespace ostrevan
