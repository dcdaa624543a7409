/*
 * Shows the gift for a first purchase, taken from the game's tables, and leads on to the recharge
 * window.
 */
#include "quests/events/first_buy_win.h"

#include "foundation/texts.h"
#include "quests/platform/recharge_win_apple.h"
#include "tables/purchase_tables.h"
#include "tables/reward_text.h"

namespace ostrevan {

COMPONENT(FirstBuyWin);

// Fills the window at once, as the tables need no reply from the server.
void FirstBuyWin::OpenWindow() {
    if (FirstBuyWin* window = Window::OpenWindow()) window->InitialData();
}

void FirstBuyWin::InitialData() {
    desc_label->SetText(Text(MB_TEXT::FIRST_BUY_TITLE));
    gift->InitialData(CommonMB::FirstBuyReward_Info.Gems, ParseItemRewards(CommonMB::FirstBuyReward_Info.ItemStr));
}

void FirstBuyWin::BuyGems() { RechargeWinApple::OpenWindow(); }

}  // namespace ostrevan
