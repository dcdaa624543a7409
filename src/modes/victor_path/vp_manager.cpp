/*
 * Keeps the player's progress on the victor path and handles the messages about it: status, stars,
 * fights and resets. Requests go out from here, and the Rst methods store what the replies bring,
 * then open a window or refresh it by name. A fight passes through StartCombat, StartBattleRst and
 * ComplexCombatLogRst, with the loading overlay up from the first to the last. The stage's window
 * is filled from now_stage, so that must be set before the stars are asked for.
 */
#include "modes/victor_path/vp_manager.h"

#include <algorithm>

#include "connection/requests.h"
#include "foundation/popups.h"
#include "items/use_item_win.h"
#include "modes/reset_tries.h"
#include "modes/victor_path/vp_stage_win.h"
#include "quests/newbie_quest_manager.h"
#include "tables/mode_tables.h"
#include "troops/battle/battle_manager.h"
#include "world/deploy/soldier_deploy_win.h"

namespace ostrevan {

COMPONENT(VPManager);

void VPManager::GetVPStatus() { SendRequest(CTS_GAMECMD_GET_VICTOR_PATH_STATUS_T{}); }

void VPManager::GetVPStatusRst(const STC_GAMECMD_GET_VICTOR_PATH_STATUS_T& reply) {
    // Asked at login and after a reconnect: only an open map of the stages shows it.
    status_known = false;
    if (Refused(reply.nRst1, {}, {.shown_in = {PrefabName::VPLaunchWin}})) return;
    status_known = true;
    try_num = reply.nLeftNum2;
    // A stage of 0 becomes 1 and one past the end becomes STAGE_MAX, which the map's loop and its
    // stage - 1 rely on.
    max_stage = std::clamp(reply.nStage4, 1u, STAGE_MAX);
    // With the last level of the highest stage done, the next one is open: stage 4 at LEVEL_MAX
    // gives max_stage 5.
    if (reply.nLevel5 == LEVEL_MAX) StageCleared(max_stage);
    ZelCmn::SendMessage(PrefabName::VPLaunchWin, "InitialData");
}

void VPManager::OpenVPSceneWin(uint32_t stage) {
    // GetVPLevelStarRst labels the stars with now_stage, so it is set before the request goes out.
    now_stage = stage;
    GetVPLevelStar(stage, true);
}

void VPManager::GetVPLevelStar(uint32_t stage, bool show_loading) {
    const CTS_GAMECMD_GET_VICTOR_PATH_STAR_T request{.nStage3 = stage};
    show_loading ? SendAndAwait(request) : SendRequest(request);
}

void VPManager::GetVPLevelStarRst(const VictorPathStars& reply) {
    // Asked as a stage opens from the map, and after a fight for the stage that is open.
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::VPLaunchWin, PrefabName::VPStageWin}})) return;
    // An open window keeps its depth, behind the log of the fight that it is refreshed for.
    VPStageWin* window = VPStageWin::Find();
    if (!window) window = VPStageWin::OpenWindow();
    if (window) window->InitialData(now_stage, reply.units);
}

void VPManager::StageCleared(uint32_t stage) {
    // Winning again on an earlier stage opens nothing. This also makes repeated calls harmless: at
    // max_stage 3, StageCleared(3) gives 4, and a second StageCleared(3) does nothing.
    if (stage != max_stage || max_stage >= STAGE_MAX) return;
    ++max_stage;
    ZelCmn::SendMessage(PrefabName::VPLaunchWin, "InitialData");
}

void VPManager::StartCombat(uint32_t stage, uint32_t level, std::span<const ArmyDeploy> army_array) {
    const CTS_GAMECMD_START_COMBAT_VICTORPATH_T request{
        .nStage3 = stage, .nLevel4 = level, .nArmyData6 = DataConvert::StructArrayToByte(army_array)};
    // The overlay outlasts the reply, until the log comes.
    if (SendRequest(request)) LoadingManager::instance().ShowLoading();
}

void VPManager::StartBattleRst(const STC_GAMECMD_START_COMBAT_VICTORPATH_T& reply) {
    using enum STC_GAMECMD_START_COMBAT_VICTORPATH_T::enum_rst;
    // Handled ahead of Refused, so that running out of tries leads to the offer of a reset. No log
    // will follow, so the overlay goes first.
    if (reply.nRst1 == RST_NO_LEFT_NUM) {
        LoadingManager::instance().HideLoading();
        return Confirm(this, Text(MB_TEXT::SURE_RESET_BATTLE_NUM), [this] { OpenResetTryNumWin(); });
    }
    if (Refused(reply.nRst1,
                {{RST_NEED_ARMY, MB_TEXT::NO_ARMY_SELECT}, {RST_ARMY_NOT_ENOUGH, MB_TEXT::TROOPS_PLACED_GONE}})) {
        return LoadingManager::instance().HideLoading();
    }
    SoldierDeployWin::StartTaken(COMBAT_TYPE::combat_type_victor_path);
    // Counted down here without asking for the status again. The test keeps an unsigned 0 from
    // wrapping to a huge number.
    if (try_num > 0) --try_num;
    NewbieQuestManager::instance().FinishNewbieQuest(NewbieQuestManager::attack_victorpath_key);
    NewbieQuestManager::instance().WhetherCompleteNowQuest();
}

void VPManager::ComplexCombatLogRst(ByteView reply) {
    using Head = STC_GAMECMD_COMBAT_RESULT_VICTORPATH_T;
    // Hidden before anything is read, so a log that can't be read doesn't leave the overlay up.
    LoadingManager::instance().HideLoading();
    const auto head = DataConvert::ByteToStruct<Head>(reply);
    // The combat data starts right behind the head, so the payload is cut there only once the head
    // has been read.
    if (!head) return;
    if (const auto combat = BattleManager::CombatDataConvert(reply.subspan(WireSize<Head>()))) {
        BattleManager::instance().LaunchVPBattleWin(*combat, head->nStar1);
    }
}

void VPManager::OpenResetTryNumWin() {
    if (auto* window = UseItemWin::OpenWindow()) window->InitialVPData();
}

void VPManager::ResetTryNumRst(const ResetTriesReply& reply) {
    if (!SettleReset(reply, ItemExcelID::VP_RESET)) return;
    // The count is set to the table's number, not raised by it. The stage's window then redraws
    // its label from try_num.
    try_num = CommonMB::VictorPath_Cfg.AddNum;
    ZelCmn::SendMessage(PrefabName::VPStageWin, "RefreshStarData");
}

}  // namespace ostrevan
