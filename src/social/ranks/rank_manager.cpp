/*
 * Asks the server for pages of the lord rankings and keeps the last page of each kind for the rank
 * window. A request method only sends; the data comes back later through the Rst method of that
 * kind, which drops a refused reply and otherwise hands the page to Take. Take fills the list and
 * then tells the window to draw it, so a refusal leaves both the list and the window as they were.
 */
#include "social/ranks/rank_manager.h"

#include "connection/requests.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"

namespace ostrevan {
namespace {

// The request type alone picks the ranking. The page number goes out unchecked.
template <class Request>
void Ask(uint32_t page_num) {
    SendAndAwait(Request{.nPage3 = page_num, .nPageSize4 = RankManager::page_size});
}

// Stores a page as the new content of the list. Set starts_with_mine only when the first row is
// the player's own entry and not a part of the ranking.
template <class Unit>
void Take(LordRanking<Unit>& list, const auto& page, bool starts_with_mine) {
    // The cap bounds the paging: 1350 lords count as 200, which makes 20 pages of 10, while 35
    // stay 35.
    list.total_num = std::min(page.head.nTotalNum2, RankManager::max_num);
    list.rows = page.units;
    // An empty page has no front row to read, so `mine` then keeps its earlier value.
    if (starts_with_mine && !list.rows.empty()) {
        // The copy must come before the erase, which removes this row from the list.
        list.mine = list.rows.front();
        list.rows.erase(list.rows.begin());
    }
    ZelCmn::SendMessage(PrefabName::RankWin, "InitialData");
}

}  // namespace

void RankManager::GetMaxForceRankInfo(uint32_t page_num) { Ask<CTS_GAMECMD_GET_RANK_ARMY_FORCE_T>(page_num); }
void RankManager::GetTotalForceRankInfo(uint32_t page_num) { Ask<CTS_GAMECMD_GET_RANK_TOTAL_ARMY_FORCE_T>(page_num); }
void RankManager::GetVPRankInfo(uint32_t page_num) { Ask<CTS_GAMECMD_GET_RANK_VICTOR_PATH_STAR_T>(page_num); }

// There is no default case: a period other than these three sends nothing.
void RankManager::GetTroopKillRank(TROOP_KILL_TYPE period, uint32_t page_num) {
    switch (period) {
        case TROOP_KILL_TYPE::HISTORY: return Ask<CTS_GAMECMD_GET_RANK_KILLED_FORCE_ALL_T>(page_num);
        case TROOP_KILL_TYPE::LAST_WEEK: return Ask<CTS_GAMECMD_GET_RANK_KILLED_FORCE_LAST_WEEK_T>(page_num);
        case TROOP_KILL_TYPE::THIS_WEEK: return Ask<CTS_GAMECMD_GET_RANK_KILLED_FORCE_THIS_WEEK_T>(page_num);
    }
}

// Serves the replies for both force rankings, so the later reply replaces the earlier one in
// ForceRankList.
void RankManager::GetForceRankInfoRst(const ForceRankPage& page) {
    if (!Refused(page.head.nRst1)) Take(ForceRankList, page, true);
}

void RankManager::GetVPRankInfoRst(const StarRankPage& page) {
    if (!Refused(page.head.nRst1)) Take(VpRankList, page, true);
}

void RankManager::GetTroopKillRankRst(const KillRankPage& page) {
    if (Refused(page.head.nRst1)) return;
    const CMN_PLAYER_CARD_INFO& player = CommonData::player_online_info;
    // The player's own row may be absent from this reply, so one is built from the local player
    // data first, with the unnamed fields at their defaults. Take overwrites it when the front row
    // carries the player's id.
    TroopKillRankList.mine = {.szName3 = player.CharName,
                              .szGuildName5 = player.AllianceName,
                              .nLevel6 = player.Level,
                              .nCharID8 = player.AccountID};
    Take(TroopKillRankList, page, !page.units.empty() && page.units.front().nCharID8 == player.AccountID);
}

}  // namespace ostrevan
