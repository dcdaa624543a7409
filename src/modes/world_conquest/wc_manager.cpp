/*
 * Keeps the state of the world conquest, that is the status, the shadows for hire and the stage
 * being fought, and handles its messages. The windows read this state directly, so the handlers
 * store a reply first and refresh or open a window afterwards. A fight starts with the player's
 * own troops or with a hired shadow; both go through StartCombat, StartBattleRst and
 * ComplexCombatLogRst, with the loading overlay up until the log arrives or the start is refused.
 */
#include "modes/world_conquest/wc_manager.h"

#include <algorithm>
#include <utility>

#include "city/city_menu.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "connection/server_time.h"
#include "foundation/common_data.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "items/use_item_win.h"
#include "modes/reset_tries.h"
#include "modes/world_conquest/wc_stage_wins.h"
#include "tables/mode_tables.h"
#include "tables/server_tables.h"
#include "troops/battle/battle_manager.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {
namespace {

void RefreshStageInfo() { ZelCmn::SendMessage(PrefabName::WCStageInfoWin, "RefreshUI"); }

}  // namespace

COMPONENT(WCManager);

// A reply reaches its handler through its entry here, so a new Rst method needs one as well.
void AddConquestRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_GET_WORLD_CONQUEST_STATUS, &WCManager::ReqWCStatusRst);
    routes.Add(GAMECMD_DESTROY_WORLD_CONQUEST, &WCManager::QuitWCRst);
    routes.Add(GAMECMD_RESET_WORLD_CONQUEST, &WCManager::ResetTryNumRst);
    routes.Add(GAMECMD_REFRESH_SHADOW_LIST, &WCManager::InstantRrefreshFreindListRst);
    routes.Add(GAMECMD_GET_SHADOW_LIST, &WCManager::ReqShadowListRst);
    routes.Add(GAMECMD_START_COMBAT_WORLDCONQUEST, &WCManager::StartBattleRst);
    routes.Add(GAMECMD_COMBAT_RESULT_WORLDCONQUEST, &WCManager::ComplexCombatLogRst);
}

void WCManager::OpenWCStageWin() {
    ReqShadowList();
    // The flag is set only if the request went out. Otherwise it would linger, and a status asked
    // for later for another reason would open a window.
    if (ReqWCStatus()) open_wc_win = true;
    CityMenu::ShowBadge(MenuBadge::kConquest, false);
}

// This raises the badge but never takes it down; OpenWCStageWin does that.
void WCManager::CheckPrompt() {
    const int64_t level = CommonData::player_online_info.Level;
    if (wc_status.nLeftNum6 != 0 && level >= ZelCmn::GetCmnDefNum(CMN_DEF::WC_NEED_PLAYER_LEVEL)) {
        CityMenu::ShowBadge(MenuBadge::kConquest, true);
    }
}

bool WCManager::ReqWCStatus() { return SendAndAwait(CTS_GAMECMD_GET_WORLD_CONQUEST_STATUS_T{}); }

void WCManager::ReqWCStatusRst(const STC_GAMECMD_GET_WORLD_CONQUEST_STATUS_T& reply) {
    // Taken and cleared before the refusal is checked, so a refused opening doesn't make a later
    // background status open a window.
    const bool open = std::exchange(open_wc_win, false);
    // Asked also after a fight, with the windows of the conquest perhaps closed.
    if (Refused(reply.nRst1, {},
                open ? Afterwards{} : Afterwards{.shown_in = {PrefabName::WCStageWin, PrefabName::WCStageInfoWin}})) {
        return;
    }
    // Stored before the windows open, because InRun just below and both windows read wc_status.
    wc_status = reply;
    if (!open) return;
    if (InRun()) {
        if (auto* window = WCStageInfoWin::OpenWindow()) window->InitialData(wc_status.nCurStage3);
    } else if (auto* window = WCStageWin::OpenWindow()) {
        window->InitialData();
    }
}

void WCManager::StartCombatSelf(uint32_t stage, std::span<const ArmyDeploy> army_array) {
    StartCombat({.nStage3 = stage, .nArmyData7 = DataConvert::StructArrayToByte(army_array)});
}

// Sends a shadow's id where StartCombatSelf sends an army. StartBattleRst tells the two apart by
// the shadow id in the reply, which is 0 for the player's own troops.
void WCManager::StartCombatShadow(uint32_t stage, uint64_t shadow_id) {
    StartCombat({.nStage3 = stage, .nShadowID5 = shadow_id});
}

void WCManager::StartCombat(const CTS_GAMECMD_START_COMBAT_WORLDCONQUEST_T& request) {
    now_stage = request.nStage3;
    if (SendRequest(request)) LoadingManager::instance().ShowLoading();
}

void WCManager::StartBattleRst(const STC_GAMECMD_START_COMBAT_WORLDCONQUEST_T& reply) {
    using enum STC_GAMECMD_START_COMBAT_WORLDCONQUEST_T::enum_rst;
    // The same refusal has two meanings: with a shadow id in the reply, it is the hired army that
    // has no troops, not the player's, and the message has to say so.
    const bool idle_shadow = reply.nRst1 == RST_NEED_ARMY && reply.nShadowID2 != 0;
    // The shadow's list was renewed, or the lord behind the shadow is gone, as the player chose him.
    if (Refused(reply.nRst1, {{RST_HIRE_SHADOW_FAIL, MB_TEXT::SHADOW_NO_LONGER_FOR_HIRE, Refusal::Gone}},
                {.otherwise = idle_shadow ? std::optional(MB_TEXT::SHADOW_WITHOUT_TROOPS) : std::nullopt,
                 .ask_again = [this] { ReqShadowList(); }})) {
        // No log follows a refused start, so the overlay has to be taken down here. After an
        // accepted one it stays for ComplexCombatLogRst.
        return LoadingManager::instance().HideLoading();
    }
    if (reply.nShadowID2 == 0) return SoldierDeployWin::StartTaken(COMBAT_TYPE::combat_type_world_conquest);
    // A hired shadow leaves the list and its price is taken off here, without asking for the list
    // again. The refresh comes last so that it shows the shorter list.
    DeleteFromShadowList(reply.nShadowID2);
    PlayerInfoManager::instance().SubDiamonds(reply.nHireDiamond3);
    RefreshStageInfo();
}

void WCManager::ComplexCombatLogRst(ByteView payload) {
    LoadingManager::instance().HideLoading();
    WireReader reader(payload);
    // The head has to be read first, since Rest gives what lies behind it. If either part can't be
    // read, neither the enemy's remaining force nor the battle window is touched.
    const auto head = reader.Read<STC_GAMECMD_COMBAT_RESULT_WORLDCONQUEST_T>();
    const auto combat = BattleManager::CombatDataConvert(reader.Rest());
    if (!head || !combat) return;
    wc_status.nLeftArmyForce8 = head->nLeftArmyForce1;
    BattleManager::instance().LaunchWCBattleWin(*combat);
}

void WCManager::QuitWC() { SendAndAwait(CTS_GAMECMD_DESTROY_WORLD_CONQUEST_T{}); }

void WCManager::QuitWCRst(const STC_GAMECMD_DESTROY_WORLD_CONQUEST_T& reply) {
    if (!Refused(reply.nRst1)) ZelCmn::SendMessage(PrefabName::WCStageInfoWin, "DismissPanel");
}

void WCManager::ReqShadowList() { SendAndAwait(CTS_GAMECMD_GET_SHADOW_LIST_T{}); }

void WCManager::ReqShadowListRst(const ShadowList& reply) {
    // Asked also as the conquest opens, before a window shows the shadows, and when the list is renewed.
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::WCStageInfoWin}})) return;
    // The reply gives the seconds left; they are kept as a point in time, so the countdown stays
    // right however late a panel opens. At 1000 with 300 left, the end is 1300.
    shadow_refresh_end_time = DataConvert::DateTimeToInt() + reply.head.nLeftTime3;
    shadow_refresh_total_time = reply.head.nTotalTime2;
    shadow_list = reply.units;
    // The strongest army comes first, and equal ones keep the order of the reply.
    std::ranges::stable_sort(shadow_list, std::greater{}, &ShadowUnit::nArmyForce5);
    RefreshStageInfo();
}

void WCManager::InstantRrefreshFreindList() { SendAndAwait(CTS_GAMECMD_REFRESH_SHADOW_LIST_T{}); }

void WCManager::InstantRrefreshFreindListRst(const STC_GAMECMD_REFRESH_SHADOW_LIST_T& reply) {
    using enum STC_GAMECMD_REFRESH_SHADOW_LIST_T::enum_rst;
    if (Refused(reply.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge}})) return;
    // Charged once the realm has agreed. The new shadows don't come with this reply, so they are
    // asked for next.
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond2);
    ReqShadowList();
}

void WCManager::DeleteFromShadowList(uint64_t shadow_id) {
    const auto shadow = std::ranges::find(shadow_list, shadow_id, &ShadowUnit::nAccountID1);
    // An id that isn't listed is ignored; erasing end() would be undefined.
    if (shadow != shadow_list.end()) shadow_list.erase(shadow);
}

void WCManager::OpenResetTryNumWin() {
    if (auto* window = UseItemWin::OpenWindow()) window->InitialWCData();
}

void WCManager::ResetTryNumRst(const ResetTriesReply& reply) {
    if (!SettleReset(reply, ItemExcelID::BT_RESET)) return;
    // Both counts are set to the table's numbers, not added to. Both windows are then told, as the
    // list prints the tries and the stage's window chooses its buttons by them.
    wc_status.nLeftNum6 = CommonMB::WorldConquest_Cfg.AddNum;
    wc_status.nLeftRetryTimes5 = CommonMB::WorldConquest_Cfg.RetryNum;
    ZelCmn::SendMessage(PrefabName::WCStageWin, "InitialData");
    RefreshStageInfo();
}

}  // namespace ostrevan
