/*
 * Starts battle replays and, when one has ended, shows the outcome in the way of the mode it came
 * from. The launch methods give Launch a result function, or none, with a star or stage bound in
 * where it is needed. Launch starts the scene and leaves the function in the scene's static end
 * callback, which later hands it the log. The result functions then update the mode's data,
 * refresh or dismiss its windows and open a report.
 */
#include "troops/battle/battle_manager.h"

#include "alliance/instance/gi_battle_log_win.h"
#include "alliance/instance/guild_instance_manager.h"
#include "alliance_events/crystal/alliance_crystal_manager.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "modes/arena/arena_manager.h"
#include "modes/loot_wins.h"
#include "modes/victor_path/vp_battle_log_win.h"
#include "modes/victor_path/vp_manager.h"
#include "modes/world_conquest/wc_manager.h"
#include "tables/alliance_tables.h"
#include "troops/battle/battle_results.h"
#include "troops/battle/battle_scene.h"
#include "world/march_manager.h"

namespace ostrevan {
namespace {

constexpr auto kNewbieGuide = "NewbieGuideWin";

// The player's result, which is the opposite of the attacker's when the player defended.
bool Won(const CombatData& combat) { return BattleManager::CheckBattleRst(combat); }

void Launch(const CombatData& combat, std::function<void(const CombatData&)> end_routine) {
    BattleScene* scene = BattleScene::LaunchBattleScene();
    // Without a scene nothing is played, and the end routine is dropped with it.
    if (!scene) return;
    scene->StartBattleWithLog(combat);
    // Setting this after the start works because the scene puts off its first step to the next
    // frame. There is one static slot, so a new launch replaces a callback that has not run yet.
    BattleScene::EndBattleCallback = std::move(end_routine);
}

void Dismiss(std::string_view window) { ZelCmn::SendMessage(window, "DismissPanel"); }

void ShowNormalResult(const CombatData& combat) {
    if (!Won(combat)) BattleResultLose::OpenWindow();
}

void ShowBTResult(const CombatData& combat) { ZelCmn::ShowBattleResultWin(combat.AttackerWon()); }

void ShowVPResult(const CombatData& combat, uint32_t star) {
    if (Won(combat)) {
        if (auto* report = VPBattleLogWin::OpenWindow()) report->InitialByCombatData(combat, star);
        // Runs even if the report window did not open.
        VPManager::instance().RefreshVpStageData();
    } else {
        ZelCmn::SendMessage(PrefabName::VPStageWin, "RefreshStarData");
        BattleResultLose::OpenWindow();
    }
}

void ShowWCResult(const CombatData& combat) {
    WCManager& conquest = WCManager::instance();
    auto& status = conquest.wc_status;
    // Won or lost, the battle uses up one try. The check keeps the count from passing below zero.
    if (status.nLeftRetryTimes5 > 0) --status.nLeftRetryTimes5;
    if (Won(combat)) {
        if (status.nLeftNum6 > 0) --status.nLeftNum6;
        // Repeating an earlier stage must not lower the record: with a record of 12, winning stage
        // 9 leaves 12 and winning stage 13 makes it 13.
        status.nMaxStage2 = std::max(status.nMaxStage2, conquest.now_stage);
        // Sent after the counters have changed, so that the window reads the new ones.
        ZelCmn::SendMessage(PrefabName::WCStageWin, "InitialData");
        Dismiss(PrefabName::WCStageInfoWin);
        conquest.ReqWCStatus();  // the next run starts with all its attacks
        if (auto* result = WCBattleResultWin::OpenWindow()) result->InitialByCombatData(combat);
        return;
    }
    Dismiss(PrefabName::WCStageWin);
    // Tests the count after the decrement above. Losing with 2 tries leaves 1, and the stage
    // window stays for another go; losing with 1 leaves none, and it closes.
    if (status.nLeftRetryTimes5 > 0) {
        status.nStatus4 = WC_STATUS::instance_status_start;
        ZelCmn::SendMessage(PrefabName::WCStageInfoWin, "RefreshUI");
    } else {
        Dismiss(PrefabName::WCStageInfoWin);
    }
    BattleResultLose::OpenWindow();
}

void ShowGIResult(const CombatData& combat, uint32_t stage) {
    if (!Won(combat)) {
        BattleResultLose::OpenWindow();
    } else if (auto* report = GIBattleLogWin::OpenWindow()) {
        report->InitialData(ZelCmn::GetGuildInstanceInfo(stage).Dev);
    }
    // Asked for after a defeat as well as a victory.
    GuildInstanceManager::instance().GetInstanceInfo(/*show_loading=*/false);
}

void ShowArenaResult(const CombatData& combat) {
    if (Won(combat)) {
        if (auto* result = WCBattleResultWin::OpenWindow()) result->InitialByCombatData(combat);
        ArenaManager::instance().GetChallengeData();
    } else if (auto* result = ArenaLoseWin::OpenWindow()) {
        result->InitialByCombatData(combat);
    }
}

void ShowAllianceCrystalResult(const CombatData& combat) {
    if (Won(combat)) AllianceCrystalManager::instance().GetCrystalCave(/*show_loading=*/false);
    Dismiss(PrefabName::AllianceCaveNPCWin);
    ZelCmn::OpenBattleResult(combat);
    ZelCmn::ShowBattleResultWin(Won(combat));
}

// The player is always the attacker of a counter-siege.
void ShowCounterSiegeResult(const CombatData& combat) {
    if (combat.AttackerWon()) MarchManager::instance().GetBesiegedSitutation();
    ZelCmn::OpenBattleResult(combat);
    ZelCmn::ShowBattleResultWin(combat.AttackerWon());
    // After a defeat both siege windows stay open.
    if (!combat.AttackerWon()) return;
    Dismiss(PrefabName::AssistCounterSiegeWin);
    Dismiss(PrefabName::BesiegedWarnWin);
}

void NewBieBattleResult(const CombatData&) { ZelCmn::SendMessage(kNewbieGuide, "OnBattleEnd"); }

}  // namespace

std::optional<CombatData> BattleManager::CombatDataConvert(ByteView buff) {
    auto combat = ReadCombatLog(buff);
    if (!combat) Warn(MB_TEXT::BATTLE_LOG_UNREADABLE);
    return combat;
}

// Compares two facts: whether the attacker won, and whether the player counts as being on the
// attacking side. If the attacker lost and the player was not the attacker, both are false and the
// player has won. A rescue whose target bears the player's name puts him on the attacking side
// although another account attacked, so there the attacker's victory is his.
bool BattleManager::CheckBattleRst(const CombatData& combat) {
    const bool own_city_rescued = combat.nCombatType == COMBAT_TYPE::combat_type_rescue &&
                                  combat.szObjName == CommonData::player_online_info.CharName;
    return combat.AttackerWon() == (own_city_rescued || CheckMeAttack(combat));
}

bool BattleManager::CheckMeAttack(const CombatData& combat) {
    return combat.AttackerAccountID == CommonData::player_online_info.AccountID;
}

void BattleManager::LaunchVPBattleWin(const CombatData& combat, uint32_t star) {
    // The star is captured by value and the log comes back from the scene, so nothing refers to
    // the caller's data when the replay ends.
    Launch(combat, [star](const CombatData& ended) { ShowVPResult(ended, star); });
}

void BattleManager::LaunchGIBattleWin(const CombatData& combat, uint32_t stage) {
    Launch(combat, [stage](const CombatData& ended) { ShowGIResult(ended, stage); });
}

void BattleManager::LaunchWCBattleWin(const CombatData& combat) { Launch(combat, ShowWCResult); }
void BattleManager::LaunchArenaBattleWin(const CombatData& combat) { Launch(combat, ShowArenaResult); }
void BattleManager::LaunchBTBattleWin(const CombatData& combat) { Launch(combat, ShowBTResult); }
void BattleManager::LaunchAllianceCrystalBattleWin(const CombatData& combat) {
    Launch(combat, ShowAllianceCrystalResult);
}
void BattleManager::LaunchCounterSiegeBattleWin(const CombatData& combat) { Launch(combat, ShowCounterSiegeResult); }
void BattleManager::LaunchNormalBattleWin(const CombatData& combat) { Launch(combat, ShowNormalResult); }
// The empty routine also clears an end callback that an earlier launch left behind.
void BattleManager::LaunchChatlBattleWin(const CombatData& combat) { Launch(combat, nullptr); }

void BattleManager::LaunchNewBieBattle() {
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    Launch(TutorialBattle(player.CharName, player.nHeadID), NewBieBattleResult);
}

}  // namespace ostrevan
