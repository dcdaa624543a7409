/*
 * Asks for the state, cities and details of the pegasus legend and passes the replies to its
 * windows. The end time and the city list are kept here and read back by the windows, so they are
 * stored before a window is told.
 */
#include "alliance_events/pegasus/pegasus_legend_manager.h"

#include "alliance_events/pegasus/pegasus_legend_win.h"
#include "connection/requests.h"
#include "engine/clock.h"
#include "engine/window.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

void PegasusLegendManager::GetStatus() { SendAndAwait(CTS_GAMECMD_WORLD_MONSTER_GET_STATUS_T{}); }

void PegasusLegendManager::GetStatusRst(const STC_GAMECMD_WORLD_MONSTER_GET_STATUS_T& reply) {
    // Asked as the event's window or one of its cities opens.
    if (Refused(reply.nRst1, {}, {.shown_in = {PrefabName::PegasusLegendWin, PrefabName::PegasusCityWin}})) return;
    // The server gives the time left, which is turned into a point on the clock: 300 left at 1000
    // ends at 1300.
    endtime = Clock::Now() + reply.nEndLeftTime2;
    if (auto* window = PegasusLegendWin::Find()) window->InitialData();
    // The city window is reached by the name of its operation, so renaming FollowEventEnd means
    // changing this text too.
    ZelCmn::SendMessage(PrefabName::PegasusCityWin, "FollowEventEnd");
}

void PegasusLegendManager::GetPegasusList(uint32_t page, uint32_t pagesize) {
    SendAndAwait(CTS_GAMECMD_WORLD_MONSTER_GET_CITY_LIST_T{.nPage3 = page, .nPageSize4 = pagesize});
}

void PegasusLegendManager::GetPegasusListRst(const TargetPage& reply) {
    // A refused list is not known to be empty: the window is told so.
    PegasusList.head.nRst1 = reply.head.nRst1;
    if (Refused(reply.head.nRst1, {}, {.shown_in = {PrefabName::PegasusLegendWin}})) {
        // Redrawn even when refused, so that the window reads the new result while the earlier
        // cities stay stored.
        if (auto* window = PegasusLegendWin::Find()) window->InitialData();
        return;
    }
    PegasusList = reply;
    if (auto* window = PegasusLegendWin::Find()) window->InitialData();
}

void PegasusLegendManager::GetPegasusDetailInfo(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_WORLD_MONSTER_GET_CITY_T{.nPosX3 = x, .nPosY4 = y});
}

void PegasusLegendManager::GetPegasusDetailInfoRst(ByteView reply) {
    const auto city = ReadTarget<GuardedCity>(reply);
    if (!city) return;
    if (auto* window = PegasusCityWin::OpenWindow()) window->InitialData(*city);
}

}  // namespace ostrevan
