/*
 * Runs the crests shown after a battle and the window that sends a beaten player to where the army
 * can be improved. Its operations open the matching window, with a static flag to pick the panel
 * where needed, and then close this one.
 */
#include "troops/battle/battle_results.h"

#include "city/building_manager.h"
#include "city/research/university_win.h"
#include "foundation/sound_manager.h"
#include "troops/barrack_win.h"
#include "troops/char_info_win.h"

namespace ostrevan {

COMPONENT(YouWonWin);
COMPONENT(YouLostWin);
COMPONENT(BattleResultLose);

void BattleVerdict::RevealPanel() {
    constexpr float kShownSeconds = 1.5f;
    popwin_scale->PlayForward();
    After(
        kShownSeconds, [this] { DismissPanel(); }, "Close");
}

void YouWonWin::RevealPanel() {
    SoundManager::PlayLevelupMusic();
    BattleVerdict::RevealPanel();
}

void BattleResultLose::EnhanceTrain() {
    // Must be set before the message, as the barrack reads it once it is open.
    BarrackWin::ShowSoldierPanel = true;
    ZelCmn::SendMessage("BuildingManager", "OpenBarrackWin");
    DismissPanel();
}

void BattleResultLose::EnhanceTech() {
    UniversityWin::ShowTechPanel = true;
    ZelCmn::SendMessage("BuildingManager", "OpenUniversityWin");
    DismissPanel();
}

void BattleResultLose::EnhanceSkill() {
    CharInfoWin::show_skill_panel = true;
    EnhanceEquip();
}

void BattleResultLose::EnhanceEquip() {
    CharInfoWin::OpenWindow();
    DismissPanel();
}

}  // namespace ostrevan
