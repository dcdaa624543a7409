/*
 * Lists the unopened gifts held by GuildManager and shows which purchases bring them. A tap on a
 * gift sends a claim; when it succeeds, GuildManager sends ShowGiftResult with the first item won,
 * if there is one, marks the gift as opened and sends InitialData, which drops its row. The switch
 * for the player's own gifts is drawn from GuildManager's flag.
 */
#include "alliance/guild_gift_win.h"

#include "alliance/guild_manager.h"
#include "engine/text_format.h"
#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "foundation/reward_names.h"
#include "foundation/sound_manager.h"
#include "foundation/texts.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/row_list.h"
#include "quests/platform/recharge_win_apple.h"
#include "tables/item_tables.h"
#include "tables/purchase_tables.h"

namespace ostrevan {
namespace {

GuildManager& Guild() { return GuildManager::instance(); }

}  // namespace

class GuildGiftItem : public Component {
public:
    void InitialData(const RechargeGuildAward& gift) {
        event_id_ = gift.nEventID1;
        time_label->Start({.end = gift.end_time, .on_end = [this] { Expire(); }});
    }

private:
    OPERATIONS(OpenGift);
    WIDGET(CountdownLabel, time_label);

    void Expire() {
        // Passing false lets the reply refresh the manager's list without opening a window.
        Guild().GetGiftList(false);
        time_label->SetText("");
    }

    void OpenGift() { Guild().ClaimAllianceGift(event_id_); }

    uint64_t event_id_ = 0;
};

class GuildGiftRuleItem : public Component {
public:
    void InitialData(const RechargeDiamond& package) {
        box_icon->SetSprite(package.GiftPic);
        // A package of 500 with 50 extra shows 550.
        gem_num_label->SetNumber(package.DiamondNum + package.GiftDiamondNum);
    }

private:
    WIDGET(Sprite, box_icon);
    WIDGET(Label, gem_num_label);
};

COMPONENT(GuildGiftItem);
COMPONENT(GuildGiftRuleItem);
COMPONENT(GuildGiftWin);

void GuildGiftWin::InitialData() {
    // The filter works on a copy, so the manager keeps the opened gifts; once all are opened, the
    // empty text shows too.
    auto gifts = Guild().gift_list;
    std::erase_if(gifts, [](const auto& gift) { return gift.bFetched3 != 0; });
    FillRows<GuildGiftItem>(*gift_grid, *gift_item, gifts);
    no_gift_label->SetText(gifts.empty() ? Text(MB_TEXT::NO_ALLIANCE_GIFT) : "");
    alliance_gift_check->SetCheckedQuietly(GuildManager::OpenRechargeGuildGift);
}

void GuildGiftWin::ShowGiftResult(const ItemUnit& won) {
    SoundManager::PlayDrawMusic();
    const LootUnit loot{LOOT_TYPE::ITEM, won.nExcelID1};
    got_item->Show();
    got_tween->Restart();
    got_item_bg->SetSprite(ZelCmn::GetIconNameFromLootUnit(loot));
    got_item_name->SetText(Format("{0}*{1}", ZelCmn::GetItemInfo(won.nExcelID1).Name, won.nNum2));
}

void GuildGiftWin::RereshGiftUI() { got_item->Hide(); }

void GuildGiftWin::OpenRechargeWin() { RechargeWinApple::OpenWindow(); }

void GuildGiftWin::SetAllianceGift() {
    // The tap has already flipped the box, so it is set back to the stored value first. The value
    // is captured by copy, so the request matches the question that was asked even if the flag
    // changes while it is open.
    const bool on = GuildManager::OpenRechargeGuildGift;
    alliance_gift_check->SetCheckedQuietly(on);
    Confirm(this, Text(on ? MB_TEXT::SURE_NOT_GIFT_ALLIANCE : MB_TEXT::SURE_GIFT_ALLIANCE),
            [on] { Guild().SetAllianceGift(!on); });
}

void GuildGiftWin::OnStart() {
    desc_label->SetText(Text(MB_TEXT::ALLIANCE_PURCHASE_GIFT));
    for (const auto& [price, package] : CommonMB::RechargeDiamond_Map) {
        if (package.AllianceGift == 1) rule_item->Add<GuildGiftRuleItem>(*rule_grid).InitialData(package);
    }
    // GetGiftListRst sets have_gift before it opens this window, so the rules come first when
    // there is nothing to open.
    if (!Guild().have_gift) rule_tab->SetChecked(true);
    Guild().AskForGiftSwitchIfUnknown();
}

}  // namespace ostrevan
