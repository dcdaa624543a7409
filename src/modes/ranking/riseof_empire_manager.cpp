/*
 * Asks for the event's status on behalf of either its window or the login, and remembers in
 * show_win which it was. The reply then redraws the window or only sets start_event.
 */
#include "modes/ranking/riseof_empire_manager.h"

#include "foundation/popups.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

const char* RiseofEmpireManager::window() const { return PrefabName::RiseofEmpireWin; }

void RiseofEmpireManager::GetStatus(bool show) {
    RankEvent::GetStatus();
    show_win = show;
}

void RiseofEmpireManager::GetStatusRst(const EventScoreReply& reply) {
    // Asked at login as well as by the event's button.
    if (Refused(reply.nRst1, {}, show_win ? Afterwards{} : Afterwards{.shown_in = {window()}})) {
        return;
    }
    SetStatus(reply.nScore2, reply.nEndLeftTime3);
    if (show_win) {
        RefreshWindow();
    } else {
        // Any time left means that the event runs: 3600 seconds set the flag and 0 clears it.
        start_event = reply.nEndLeftTime3 != 0;
    }
}

}  // namespace ostrevan
