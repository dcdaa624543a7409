/*
 * Shows or hides four warning icons from the state that MarchManager holds, and lets three of them
 * pulse until the player opens their windows.
 */
#include "world/marches/march_warnings.h"

#include "alliance_events/war/alliance_war_warn_win.h"
#include "world/march_manager.h"
#include "world/reports/assist_wins.h"
#include "world/reports/defense_warn_win.h"
#include "world/reports/siege_wins.h"

namespace ostrevan {
namespace {

// The pulse runs only for a visible warning not yet looked at; in every other case it is reset, so
// a hidden icon does not keep pulsing.
void ShowWarning(Object& icon, Tween& pulse, bool shown, bool unseen) {
    icon.Show(shown);
    if (shown && unseen) {
        pulse.PlayForward();
    } else {
        pulse.Reset();
    }
}

}  // namespace

COMPONENT(MarchWarnings);

void MarchWarnings::Refresh() {
    const MarchManager& marches = MarchManager::instance();
    assist_warn_icon->Show(!marches.ReceivedAssistList.empty());
    ShowWarning(*defense_warn_icon, *defense_anim, !marches.DefList.empty(), marches.show_defense_ainim);
    // An enemy ID of zero means that no siege is on.
    ShowWarning(*siege_warn_icon, *siege_anim, marches.Besieged_Info.EnemyID != 0, marches.show_siege_ainim);
    ShowWarning(*alliancewar_warn_icon, *alliancewar_anim, !marches.AllianceWarWarnList.empty(),
                marches.show_alliancewar_ainim);
}

void MarchWarnings::OpenDefenseWarnWin() {
    // Cleared before Refresh, which reads this flag and would otherwise play the pulse again.
    MarchManager::instance().show_defense_ainim = false;
    Refresh();
    DefenseWarnWin::OpenWindow();
}

void MarchWarnings::OpenAssistWarnWin() { AssistWarnWin::OpenWindow(); }

void MarchWarnings::OpenBesiegedWarnWin() {
    MarchManager::instance().show_siege_ainim = false;
    Refresh();
    BesiegedWarnWin::OpenWindow();
}

void MarchWarnings::OpenAllianceWarWarnWin() {
    MarchManager::instance().show_alliancewar_ainim = false;
    Refresh();
    AllianceWarWarnWin::OpenWindow();
}

}  // namespace ostrevan
