/*
 * Fills the store window with one card for each row of the diamond table and runs the switch for
 * alliance gifts. A tap on a card first reports the attempt to the server, then hands the diamond
 * count to RechargeManager. The gift switch changes only after a confirmation, which also passes
 * the choice to GuildManager.
 */
#include "quests/platform/recharge_win_apple.h"

#include <ranges>

#include <fmt/format.h>

#include "alliance/guild_manager.h"
#include "connection/requests.h"
#include "foundation/popups.h"
#include "quests/events/vip_info_win.h"
#include "quests/platform/recharge_manager.h"
#include "tables/purchase_tables.h"

namespace ostrevan {
namespace {

constexpr uint32_t kGrandPackage = 1000;

class RechargePackageItem : public Component {
public:
    void InitialData(const RechargeDiamond& row) {
        // Kept without the gift, because PurchaseProduct builds the store's product name from it.
        // A row of 500 with a gift of 50 shows 550 but buys the product for 500.
        diamonds_ = row.DiamondNum;
        num_label->SetNumber(row.DiamondNum + row.GiftDiamondNum);
        discount_label->SetText(row.Bonus);
        buy_btn->SetText(fmt::format("{}", row.Money));
        vip_label->SetText(Text(MB_TEXT::VIP_POINTS, row.VIPPoint));
        if (row.DiamondNum == kGrandPackage) {
            card->SetBackground("recharge_bg2");
            icon->SetSprite("diamond_icon2");
        }
        // One badge serves both marks, so Hot wins when a row has both.
        if (row.Hot == 1) return ShowBadge("recharge_title2", MB_TEXT::HOT_SELL);
        if (row.HighValue == 1) ShowBadge("recharge_title1", MB_TEXT::HIGH_VALUE);
    }

private:
    OPERATIONS(BuyDiamond);
    WIDGET(Widget, card);
    WIDGET(Sprite, icon);
    WIDGET(Label, num_label);
    WIDGET(Label, discount_label);
    WIDGET(Label, vip_label);
    WIDGET(Label, badge);
    WIDGET(Button, buy_btn);

    void ShowBadge(const char* sprite, MB_TEXT title) {
        badge->Show();
        badge->SetBackground(sprite);
        badge->SetText(Text(title));
    }

    void BuyDiamond() {
        // If the request cannot be sent, the purchase is not started.
        if (!SendRequest(CTS_GAMECMD_LOG_RECHARGE_TRY_T{.nDiamond3 = diamonds_})) return;
        RechargeManager::PurchaseProduct(diamonds_);
    }

    uint32_t diamonds_ = 0;
};

}  // namespace

COMPONENT(RechargePackageItem);
COMPONENT(RechargeWinApple);

void RechargeWinApple::OnCreated() {
    InitialData();
    // Shows the setting as known so far; the call below asks for it if it is still unknown.
    ShowAllianceGift();
    GuildManager::instance().AskForGiftSwitchIfUnknown();
}

void RechargeWinApple::ShowAllianceGift() { alliance_gift_box->SetCheckedQuietly(GuildManager::OpenRechargeGuildGift); }

void RechargeWinApple::InitialData() {
    // Walks the table backwards, so package0 is its last row.
    for (int index = 0; const auto& [price, row] : std::views::reverse(CommonMB::RechargeDiamond_Map)) {
        auto& package = package_item->Add<RechargePackageItem>(*package_root);
        package.object().SetName(fmt::format("package{}", index++));
        package.InitialData(row);
    }
}

void RechargeWinApple::OpenVipExplainWin() { VIPInfoWin::OpenWindow(); }

// The box turns only once the player has agreed.
void RechargeWinApple::SetAllianceGift(bool wanted) {
    // Puts the box back to its former state while the question is open. If wanted is true it shows
    // unchecked, and SureSetAllianceGift checks it after a yes; a no needs no further step.
    alliance_gift_box->SetCheckedQuietly(!wanted);
    Confirm(this, Text(wanted ? MB_TEXT::SURE_GIFT_ALLIANCE : MB_TEXT::SURE_NOT_GIFT_ALLIANCE),
            [this, wanted] { SureSetAllianceGift(wanted); });
}

void RechargeWinApple::SureSetAllianceGift(bool wanted) {
    alliance_gift_box->SetCheckedQuietly(wanted);
    GuildManager::instance().SetAllianceGift(wanted);
}

}  // namespace ostrevan
