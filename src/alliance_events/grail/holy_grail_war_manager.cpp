/*
 * Asks for the holy cities and handles the replies: the list is kept here and drawn by the war's
 * window, while a city's detail goes straight to a window opened for it.
 */
#include "alliance_events/grail/holy_grail_war_manager.h"

#include "alliance_events/grail/holy_grail_war_win.h"
#include "connection/requests.h"
#include "foundation/popups.h"

namespace ostrevan {

void HolyGrailWarManager::GetGrailList(uint32_t page, uint32_t pagesize) {
    SendAndAwait(CTS_GAMECMD_CUP_WAR_GET_CITY_LIST_T{.nPage3 = page, .nPageSize4 = pagesize});
}

void HolyGrailWarManager::GetGrailListRst(const TargetPage& reply) {
    // A refused list is not known to be empty: the window is told so.
    CupWarCityList.head.nRst1 = reply.head.nRst1;
    // The earlier cities stay stored after a refusal, and the redraw lets the window see the new
    // result beside them.
    if (Refused(reply.head.nRst1, {}, {.shown_in = {window()}})) return RefreshWindow();
    CupWarCityList = reply;
    RefreshWindow();
}

void HolyGrailWarManager::GetHolyCityDetailInfo(uint32_t x, uint32_t y) {
    SendAndAwait(CTS_GAMECMD_CUP_WAR_GET_CITY_T{.nPosX3 = x, .nPosY4 = y});
}

void HolyGrailWarManager::GetHolyCityDetailInfoRst(ByteView reply) {
    const auto city = ReadTarget<GuardedCity>(reply);
    // An unreadable or refused detail opens no window.
    if (!city) return;
    if (auto* detail = HolyCityWin::OpenWindow()) detail->InitialData(*city);
}

}  // namespace ostrevan
