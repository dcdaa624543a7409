#include "modes/ranking/riseof_empire_manager.h"

#include "foundation/prefab_name.h"

namespace ostrevan {

const char* RiseofEmpireManager::window() const { return PrefabName::RiseofEmpireWin; }

void RiseofEmpireManager::GetStatus(bool show) {
    RankEvent::GetStatus();
    show_win = show;
}

void RiseofEmpireManager::GetStatusRst(const EventScoreReply& reply) {
    if (reply.nRst1 != 0) return;
    SetStatus(reply.nScore2, reply.nEndLeftTime3);
    if (show_win) {
        RefreshWindow();
    } else {
        start_event = reply.nEndLeftTime3 != 0;
    }
}

}  // namespace ostrevan
