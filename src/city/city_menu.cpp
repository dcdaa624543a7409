/*
 * Leads from the edge of the main screen to the other features and drives the indicators there.
 * Most of the Open methods just open a window or pass the call to a manager, while a few first
 * check a level, a server switch or the player's purchases. The chest, the shop marquee and the
 * medal requests run as named routines, so that a later call can stop them by the same name. The
 * indicator widgets can be null, so the methods that show them check first.
 */
#include "city/city_menu.h"

#include "alliance/guild_manager.h"
#include "alliance_events/war/alliance_war_manager.h"
#include "city/building_manager.h"
#include "city/kingdom_status_manager.h"
#include "city/kingdom_status_win.h"
#include "city/shao_ta_win.h"
#include "engine/ui/sprite_clip.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/selected_server.h"
#include "foundation/windows/prompt_win.h"
#include "foundation/windows/setting_win.h"
#include "items/items_win.h"
#include "items/limit_shop_manager.h"
#include "modes/arena/arena_win.h"
#include "modes/buried_treasure/bt_manager.h"
#include "modes/victor_path/vp_launch_win.h"
#include "modes/world_conquest/wc_manager.h"
#include "quests/events/draw_info_win.h"
#include "quests/events/event_win.h"
#include "quests/events/first_buy_win.h"
#include "quests/events/free_gem_win.h"
#include "quests/events/total_buy_win.h"
#include "quests/events/vip_info_win.h"
#include "quests/platform/recharge_win_apple.h"
#include "quests/task_manager.h"
#include "social/friend_manager.h"
#include "social/message_win.h"
#include "social/rank_win.h"
#include "tables/description_tables.h"
#include "tables/item_tables.h"
#include "tables/purchase_tables.h"
#include "tables/server_tables.h"
#include "troops/storm_altar_win.h"
#include "world/marches/army_info_win.h"

namespace ostrevan {
namespace {

constexpr std::string_view kChestRoutine = "Chest";
constexpr std::string_view kMarqueeRoutine = "Marquee";
constexpr std::string_view kMedalRoutine = "Medals";
constexpr float kChestPeriod = 5;
constexpr uint32_t kMintExplanation = 2;

// These names must match the objects in the layout, because ShowBadge searches for them by text.
std::string_view ButtonOf(MenuBadge badge) {
    switch (badge) {
        case MenuBadge::kMail: return "mail_btn";
        case MenuBadge::kQuests: return "quest_btn";
        case MenuBadge::kFriends: return "friend_btn";
        case MenuBadge::kConquest: return "conquest_btn";
        case MenuBadge::kArmy: return "army_btn";
    }
    return {};
}

// Otherwise tells the player which level he needs.
bool HasReached(CMN_DEF level_define, MB_TEXT refusal) {
    const int32_t level = ZelCmn::GetCmnDefNum(level_define);
    // Compared as int64_t, so that neither side loses its sign or its high bits.
    const bool reached = int64_t{CommonData::player_online_info.Level} >= level;
    if (!reached) Warn(refusal, level);
    return reached;
}

}  // namespace

void CityMenu::OnStart() {
    // Any window that opens, picked from the Halls, from the other buttons or from a building of the city beneath,
    // folds the Halls away, so that the city shows again once the player closes it. A short notice, such as one that
    // closes by itself, leaves them as they stand: it comes unasked, and he may be reaching for a pick.
    WindowOpened().Subscribe(this, [this](Object& opened) {
        // An opened object without a WindowBase gives null here, counts as no notice, and folds
        // the Halls like an ordinary window.
        const WindowBase* window = opened.Get<WindowBase>();
        if (halls_btn && halls_btn->checked() && !(window && window->IsNotice())) halls_btn->SetChecked(false);
    });
}

// Static, so callers need no menu at hand: it goes through the existing BuildingManager and does
// nothing when there is none or the button isn't found. Each button named in ButtonOf needs a
// child called "badge".
void CityMenu::ShowBadge(MenuBadge badge, bool show) {
    const BuildingManager* menu = BuildingManager::existing();
    if (Object* button = menu ? menu->object().FindInside(ButtonOf(badge)) : nullptr)
        button->FindInside("badge")->Show(show);
}

void CityMenu::ShowDrawAnim() {
    if (draw_anim) draw_anim->PlayForward();
}

void CityMenu::CloseDrawAnim() {
    if (draw_anim) draw_anim->Reset();
}

void CityMenu::ShowBoxAnim(bool show) {
    if (!box_anim) return;
    if (show)
        return Every(
            kChestPeriod,
            [this] {
                box_anim->Play("baoxiang");
                Routine::ChangedOnlyTheLook();
            },
            kChestRoutine);
    // The routine goes first, so that it can't start the clip again, and then the clip, so that it
    // can't draw over the resting sprite set last.
    StopRoutine(kChestRoutine);
    box_anim->Stop();
    box_anim->SetSprite("baoxiang_1");
}

// Starts from a hidden, stopped marquee on every call, so a repeated call begins again at the
// first offer. The object stays hidden until ShowOffer has something to show.
void CityMenu::CheckLimitShopAnim(bool visible) {
    if (!LimitShopObj) return;
    LimitShopObj->Hide();
    StopRoutine(kMarqueeRoutine);
    if (visible) StartRoutine(kMarqueeRoutine, LimitShopMarquee());
}

Routine CityMenu::LimitShopMarquee() {
    const auto period = static_cast<float>(ZelCmn::GetCmnDefNum(CMN_DEF::LIMIT_SHOP_REFRESH_TIME));
    for (size_t index = 0;; ++index) {
        // The list is fetched again on each round, since it may have changed during the wait.
        const auto& offers = LimitShopManager::instance().item_list;
        // Wraps after the last offer and also covers a list that has shrunk or is empty. With
        // three offers the index runs 0, 1, 2, and then 3 becomes 0.
        if (index >= offers.size()) index = 0;
        // An offer whose flag isn't 1 still takes up its period, during which the previous one
        // stays in view.
        if (!offers.empty() && offers[index].Flag9 == 1) ShowOffer(offers[index]);
        co_await Seconds(period);
    }
}

void CityMenu::ShowOffer(const TimedStoreUnit& offer) {
    const bool is_item = offer.nType1 == GoodsType::kItem;
    // Goods of other types have no icon lookup here, so the display is left as it was.
    if (!is_item && offer.nType1 != GoodsType::kEquipment) return;
    LimitItemIcon->SetSprite(is_item ? ZelCmn::GetItemInfo(offer.nExcelID2).IconName
                                     : ZelCmn::GetEquipDesc(offer.nExcelID2).IconName);
    LimitShopObj->Show();
}

void CityMenu::ManageFreeGemBtn() {
    if (FreeGemBtn) FreeGemBtn->Show(ZelCmn::GetCmnDefNum(CMN_DEF::FREE_GEM) == 1);
}

void CityMenu::RefreshMaxForce(uint32_t max_force) {
    if (max_force_label) max_force_label->SetText(ZelCmn::GetNumStr(max_force));
}

void CityMenu::ShowAllianceWarBtn(bool show) {
    if (AllianceWarBtn) AllianceWarBtn->Show(show);
}

void CityMenu::CheckHalfTime() {
    if (!TimeHalfIcon) return;
    // A nonzero event id is what marks the status as running.
    TimeHalfIcon->Show(KingdomStatusManager::instance().GetStatus(STATUS_DETAIL_TYPE::BUILDING_ACC).nEventID1 != 0);
}

void CityMenu::OpenAllianceWarMedalRefresh(int32_t waittime) { StartRoutine(kMedalRoutine, RefreshMedals(waittime)); }
void CityMenu::CloseAllianceWarMedalRefresh() { StopRoutine(kMedalRoutine); }

Routine CityMenu::RefreshMedals(int32_t waittime) {
    // One second is added to each wait, so a waittime of 30 sends the first request after 31
    // seconds.
    co_await Seconds(static_cast<float>(waittime) + 1);
    for (;;) {
        AllianceWarManager::instance().GetAllianceWarMedal();
        // The period is read anew after each request, so a changed medal_refresh_time counts from
        // the next wait on. The loop has no end of its own; CloseAllianceWarMedalRefresh stops it.
        co_await Seconds(static_cast<float>(AllianceWarManager::instance().medal_refresh_time) + 1);
    }
}

void CityMenu::OpenAllianceWarWin() { AllianceWarManager::instance().GetStatus(AllianceWarBtn.get()); }
void CityMenu::OpenArmyInfoWin() { ArmyInfoWin::OpenWindow(); }
void CityMenu::OpenEventWin() { EventWin::OpenWindow(); }
void CityMenu::OpenFreeGemWin() { FreeGemWin::OpenWindow(); }
void CityMenu::OpenFriendWin() { FriendManager::instance().OpenFriendWin(); }
void CityMenu::OpenGuildWin() { GuildManager::instance().OpenGuildWin(); }
void CityMenu::OpenItemsWin() { ItemsWin::OpenWindow(); }
void CityMenu::OpenKingdomStatusWin() { KingdomStatusWin::OpenWindow(); }
void CityMenu::OpenMessageWin() { MessageWin::OpenWindow(); }
void CityMenu::OpenQuestWin() { TaskManager::instance().OpenQuestWin(); }
void CityMenu::OpenRechargeWin() { RechargeWinApple::OpenWindow(); }
void CityMenu::OpenSettingWin() { SettingWin::OpenWindow(); }
void CityMenu::OpenTradeMarketWin() { Warn(MB_TEXT::TRADE_MARKET_RECENT_OPEN); }
void CityMenu::OpenVIPInfoWin() { VIPInfoWin::OpenWindow(); }
void CityMenu::OpenWCStageWin() { WCManager::instance().OpenWCStageWin(); }
void CityMenu::ShowForceIntro() { RankWin::OpenWindow(); }

void CityMenu::OpenArenaWin() {
    if (HasReached(CMN_DEF::ARENA_PLAYER_LEVEL, MB_TEXT::OPEN_ARENA_LEVEL_LIMIT)) ArenaWin::OpenWindow();
}

void CityMenu::OpenWC() {
    if (HasReached(CMN_DEF::WC_NEED_PLAYER_LEVEL, MB_TEXT::WC_NEED_PLAYER_LEVEL))
        BTManager::instance().OpenBTStageWin();
}

void CityMenu::OpenDrawWin() {
    if (auto* window = DrawInfoWin::OpenWindow()) window->GetDrawLottery();
    // The animation is reset even if no window opened.
    CloseDrawAnim();
}

void CityMenu::OpenJinKuangExplainWin() {
    // The constant is the key of the row in the instance table that holds the title and text of
    // this bulletin.
    const InstanceMBInfo& mints = RowOrZero(CommonMB::InstanceMBInfo_Map, kMintExplanation);
    ShowBulletin(mints.mode, mints.Rule1);
}

void CityMenu::OpenKingdomStatusBuildPanel() {
    // Set before the window opens, so that the window finds it already true while it starts up.
    KingdomStatusWin::show_build_panel = true;
    KingdomStatusWin::OpenWindow();
}

void CityMenu::OpenLimitShopWin() {
    LimitShopManager::instance().OpenLimitShopWin();
    // Opening the shop answers the chest's call for attention, so the chest goes back to rest.
    ShowBoxAnim(false);
}

// Picks one of three windows by the diamonds bought so far. If the row for that amount has no
// gems, the plain recharge window opens, whatever the amount. If it has some, a player with 500
// bought gets TotalBuyWin and one with 0 gets FirstBuyWin.
void CityMenu::OpenRechargeEvent() {
    const uint32_t bought = CommonData::player_online_info.TotalDiamond;
    if (ZelCmn::GetTotalBuyInfo(static_cast<int32_t>(bought)).TotalGems == 0) {
        OpenRechargeWin();
    } else if (bought != 0) {
        TotalBuyWin::OpenWindow();
    } else {
        FirstBuyWin::OpenWindow();
    }
}

void CityMenu::OpenShaoTaWin() {
    if (auto* window = ShaoTaWin::OpenWindow()) window->RevealPanel();
}

void CityMenu::OpenStormAltar() {
    // The server's switch must be exactly 1; with other values the player only gets the warning.
    if (ZelCmn::GetServerControl(GAME_FEATURE::ALTAR_STORM).Value != 1) return Warn(MB_TEXT::ALTARSTORM_NOT_OPEN);
    StormAltarWin::OpenWindow();
}

void CityMenu::OpenVP() {
    if (auto* window = VPLaunchWin::OpenWindow()) window->InitialData();
}

}  // namespace ostrevan
