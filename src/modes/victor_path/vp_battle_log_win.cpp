/*
 * Shows the stars and loot of a victor path battle in two windows, of which the log also shows
 * both sides and can replay the fight. The log window reports its opening and closing to the
 * newbie guide.
 */
#include "modes/victor_path/vp_battle_log_win.h"

#include "quests/newbie_quest_manager.h"
#include "troops/battle/battle_manager.h"

namespace ostrevan {

COMPONENT(VPBattleLogWin);
COMPONENT(VPBattleResultWin);

VPBattleLogWin* VPBattleLogWin::OpenWindow() {
    VPBattleLogWin* window = Window::OpenWindow();
    if (window) NewbieQuestManager::instance().GuideCloseLogWin();
    return window;
}

void VPBattleLogWin::InitialByCombatData(const CombatData& combat, uint32_t star) {
    // Kept for WatchBattle, which is called later and without the battle.
    now_combat_data = combat;
    star_obj->SetStars(star);
    award_obj->SetRewards(combat.LootArray, RewardRows::Amounts::kPlus);
    attacker->ShowAttacker(combat, false);
    defender->ShowDefender(combat, false);
}

void VPBattleLogWin::WatchBattle() { BattleManager::instance().LaunchNormalBattleWin(now_combat_data); }

void VPBattleLogWin::DismissPanel() {
    // The window is dismissed first, so the guide's next step starts after that call.
    Window::DismissPanel();
    NewbieQuestManager::instance().GuideCloseVPWin();
}

void VPBattleResultWin::InitialByCombatData(const CombatData& combat, uint32_t star) {
    star_obj->SetStars(star);
    reward_grid->SetRewards(combat.LootArray);
}

}  // namespace ostrevan
