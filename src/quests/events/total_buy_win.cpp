/*
 * Fills the window of the total purchase gift from the player's diamond total and the tier found
 * for it, and leads on to the recharge window.
 */
#include "quests/events/total_buy_win.h"

#include <fmt/format.h>
#include "foundation/common_data.h"
#include "foundation/texts.h"
#include "quests/platform/recharge_win_apple.h"
#include "tables/purchase_tables.h"
#include "tables/reward_text.h"

namespace ostrevan {

COMPONENT(TotalBuyWin);

void TotalBuyWin::OpenWindow() {
    if (TotalBuyWin* window = Window::OpenWindow()) window->InitialData();
}

void TotalBuyWin::InitialData() {
    const auto bought = static_cast<int32_t>(CommonData::player_online_info.TotalDiamond);
    const TotalBuyReward tier = ZelCmn::GetTotalBuyInfo(bought);
    // Leaves before the ratio below could be taken against a goal of zero.
    if (tier.TotalGems < 1) return DismissPanel();
    term_desc->SetText(Text(MB_TEXT::TOTAL_BUY_TITLE, tier.TotalGems));
    gift->InitialData(tier.RewardGems, ParseItemRewards(tier.ItemStr));
    progress_bar->SetRatio(bought, tier.TotalGems);
    progress_label->SetText(fmt::format("{}/{}", bought, tier.TotalGems));
    // With a goal of 500 and 120 bought, 380 are still needed.
    need_label->SetText(Text(MB_TEXT::NEED_BUY_TITLE, int64_t{tier.TotalGems} - bought));
}

void TotalBuyWin::BuyGems() { RechargeWinApple::OpenWindow(); }

}  // namespace ostrevan
