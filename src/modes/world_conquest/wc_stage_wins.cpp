/*
 * Draws the windows of the world conquest from WCManager's state: the list of stages, the window
 * of one stage, and within it the panel of shadows for hire. A tap on an attack goes to the deploy
 * window for the player's own troops, or straight to WCManager for a shadow. Nothing here changes
 * the conquest's state; the windows send requests, and WCManager runs their refresh by name once a
 * reply is in. So RefreshUI may run at any moment and must leave the player on the panel he chose.
 */
#include "modes/world_conquest/wc_stage_wins.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "foundation/widgets/row_list.h"
#include "modes/stage_card.h"
#include "modes/world_conquest/wc_manager.h"
#include "tables/mode_tables.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {
namespace {

class WCShadowItem : public Component {
public:
    void InitialData(const ShadowUnit& shadow, uint32_t stage) {
        head_icon->SetSprite(ZelCmn::GetCharIconName(shadow.nHeadID6));
        char_name->SetLiteral(shadow.szName3);
        char_level->SetText(fmt::format("Lv{}", shadow.nLevel4));
        force_label->SetText(ZelCmn::GetNumStr(shadow.nArmyForce5));
        // A copy, since WCManager may replace its list or erase from it while this row is still on
        // screen.
        now_shadow = shadow;
        stage_ = stage;
    }

private:
    OPERATIONS(ShadowAttack);
    WIDGET(Sprite, head_icon);
    WIDGET(Label, char_name);
    WIDGET(Label, char_level);
    WIDGET(Label, force_label);

    void ShadowAttack() {
        // Checked before the request is sent; the diamonds are taken off later, in StartBattleRst,
        // when the hire is accepted.
        if (!RequireDiamonds(CommonMB::WCShadowPrice)) return;
        WCManager::instance().StartCombatShadow(stage_, now_shadow.nAccountID1);
    }

    ShadowUnit now_shadow;
    uint32_t stage_ = 0;
};

void OpenStageInfoWin(uint32_t stage) {
    if (auto* window = WCStageInfoWin::OpenWindow()) window->InitialData(stage);
}

}  // namespace

COMPONENT(WCShadowItem);
COMPONENT(WCShadowPanel);
COMPONENT(WCStageInfoWin);
COMPONENT(WCStageWin);

void WCStageWin::InitialData() {
    const WCManager& conquest = WCManager::instance();
    try_num_label->SetText(Text(MB_TEXT::WC_TRY_NUM, conquest.wc_status.nLeftNum6));
    FillRows<StageCard>(*stage_grid, *stage_item, std::views::values(CommonMB::WorldConquestDesc_Map),
                        [&conquest](StageCard& card, const WorldConquestDesc& stage) {
                            card.InitialData({stage.ID, stage.Name, stage.IconName, stage.Force},
                                             conquest.wc_status.nMaxStage2, OpenStageInfoWin);
                        });
}

void WCStageWin::ResetTryNum() { WCManager::instance().OpenResetTryNumWin(); }

void WCShadowPanel::RevealPanel(uint32_t stage) {
    const auto& shadows = WCManager::instance().shadow_list;
    // Must come before Show. RevealPanel also runs at every refresh of an open panel, and the
    // animation should play only when the panel was hidden.
    if (!object().active()) reveal->Restart();
    object().Show(true);
    finish_diamond_label->SetNumber(CommonMB::WCShadowPrice);
    FillRows<WCShadowItem>(*shadow_grid, *shadow_item, shadows,
                           [stage](WCShadowItem& row, const ShadowUnit& shadow) { row.InitialData(shadow, stage); });
    shadow_grid->ScrollToStart();
    empty_note->Show(shadows.empty());
    Countdown();
}

// Stopping the label keeps a hidden panel from asking for a new list when the time runs out.
// Clearing the flag lets the next reveal ask again.
void WCShadowPanel::Hide() {
    refresh_time_label->Stop();
    asked_for_overdue_list_ = false;
    object().Show(false);
}

// Shows the time left, or asks for a new list once it is over. Say the time runs out: ask sets the
// flag and sends the request. If the new list also has 0 seconds left, the refresh leads back
// here, the flag is still set, and no second request goes out. Without the flag, request and reply
// would chase each other.
void WCShadowPanel::Countdown() {
    WCManager& conquest = WCManager::instance();
    const auto ask = [this, &conquest] {
        // Only once, since the new list may come with no time left either.
        if (!std::exchange(asked_for_overdue_list_, true)) conquest.ReqShadowList();
    };
    if (SecondsUntil(conquest.shadow_refresh_end_time) == 0) {
        refresh_time_label->Stop();
        refresh_time_slider->SetValue(1);
        return ask();
    }
    // There is time left again, so the end of this countdown may ask once more.
    asked_for_overdue_list_ = false;
    refresh_time_label->Start({.end = conquest.shadow_refresh_end_time,
                               .text = ZelCmn::GetTimeStrFromSec,
                               .bar = refresh_time_slider.get(),
                               .total = conquest.shadow_refresh_total_time,
                               .on_end = ask});
}

void WCShadowPanel::InstantAcc() { WCManager::instance().InstantRrefreshFreindList(); }

void WCStageInfoWin::InitialData(uint32_t stage) {
    now_stage = stage;
    RefreshUI();
}

void WCStageInfoWin::RefreshUI() {
    const WCManager& conquest = WCManager::instance();
    ShowStage();
    // Either the stage's own panel or the shadows are visible, never both.
    wcstageinfo_panel->Show(!open_shadow_win);
    open_shadow_win ? shadow_panel->RevealPanel(now_stage) : shadow_panel->Hide();

    const bool open = conquest.IsOpen(now_stage);
    // A run under way can go on with no tries left, so it counts as having one. With 0 tries, an
    // open stage offers its attacks during a run and the purchase of tries outside it.
    const bool has_try = conquest.wc_status.nLeftNum6 != 0 || conquest.InRun();
    locked_note->Show(!open);
    force_obj->Show(open);
    atk_obj->Show(open && has_try);
    bottom_btn_obj->Show(open && has_try);
    buy_challenge_obj->Show(open && !has_try);
    // Closing the window keeps the run; only this gives it up.
    quit_btn->Show(conquest.InRun());
}

void WCStageInfoWin::ShowStage() {
    const auto& status = WCManager::instance().wc_status;
    const WorldConquestDesc& desc = RowOrZero(CommonMB::WorldConquestDesc_Map, now_stage);
    const WorldConquestInfo& info = RowOrZero(CommonMB::WorldConquestInfo_Map, now_stage);
    title_label->SetText(desc.Name);
    stage_icon->SetSprite(desc.IconName);
    reward_desc->SetText(Text(MB_TEXT::WC_REWARD_DESC));
    atk_num_label->SetText(Text(MB_TEXT::WC_THIS_LEVEL_TRY_NUM, status.nLeftRetryTimes5));

    std::vector<LootUnit> rewards;
    for (const uint32_t equipment : info.DropEquipList) rewards.push_back({LOOT_TYPE::EQUIP, equipment, 1});
    // The stage gives one of these pieces, not each of them.
    reward_grid->SetRewards(rewards, RewardRows::Amounts::kNone);
    one_of_label->Show(!rewards.empty());
    one_of_label->SetText(Text(MB_TEXT::WC_ONE_OF_SPOILS));

    const int64_t total_force = ZelCmn::GetEnemyForce(info);
    // A remaining force of 0 is read as an enemy not yet weakened. For a total of 5000, 0 shows
    // 5000/5000 and a full bar; 1250 shows 1250/5000 and a quarter.
    const int64_t left = status.nLeftArmyForce8 != 0 ? status.nLeftArmyForce8 : total_force;
    force_label->SetText(fmt::format("{}/{}", left, total_force));
    // A total of 0 shows a full bar instead of dividing by zero.
    force_slider->SetValue(total_force > 0 ? static_cast<float>(left) / static_cast<float>(total_force) : 1);
}

// The choice is kept in a field, so a refresh caused by a reply leaves the shadows open.
void WCStageInfoWin::OpenShadowPanel() {
    open_shadow_win = true;
    RefreshUI();
}

void WCStageInfoWin::CloseShadowPanel() {
    open_shadow_win = false;
    RefreshUI();
}

void WCStageInfoWin::SelfAtk() {
    if (auto* window = SoldierDeployWin::OpenWindow()) {
        window->InitialWCData(now_stage, COMBAT_TYPE::combat_type_world_conquest);
    }
}

// With no run there is nothing to give up, and the window just closes. Otherwise it stays open
// after the player confirms, until QuitWCRst closes it.
void WCStageInfoWin::QuitWC() {
    if (!WCManager::instance().InRun()) return DismissPanel();
    Confirm(this, Text(MB_TEXT::SURE_QUIT_WC), [] { WCManager::instance().QuitWC(); });
}

void WCStageInfoWin::ResetTryNum() { WCManager::instance().OpenResetTryNumWin(); }

}  // namespace ostrevan
