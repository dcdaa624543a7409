/*
 * Keeps a timed event's score, end and two rank lists, and turns the server's replies into window
 * refreshes. Requests take their command numbers from the derived event's id. A reply first goes
 * through Refused, then its data is stored, and only then is the window told to draw itself, since
 * it reads everything back from the manager.
 */
#include "modes/ranking/rank_event.h"

#include "connection/requests.h"
#include "engine/clock.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/selected_server.h"

namespace ostrevan {

bool RankList::Take(const EventRankPage& page, uint64_t own_id) {
    if (page.head.nRst1 != 0) return false;
    // Only the first row can be the own row: at any later place it is listed like the others.
    const bool begins_with_own = !page.units.empty() && page.units.front().nID2 == own_id;
    // A page that does not begin with the own row wipes the one kept from an earlier page. For
    // own_id 7, the rows 7, 3, 5 give own 7 and rows 3, 5, while 3, 7, 5 stay in rows as they are.
    own = begins_with_own ? page.units.front() : EventRankUnit{};
    rows.assign(page.units.begin() + (begins_with_own ? 1 : 0), page.units.end());
    total = page.head.nTotalNum2;
    return true;
}

bool RankEvent::GetStatus() { return SendAndAwait(EventScoreRequest{.nGameCmd2 = CommandsOf(id()).status}); }

void RankEvent::GetStatusRst(const EventScoreReply& reply) {
    std::vector<std::string_view> shown_in = target_windows();
    shown_in.push_back(window());
    if (Refused(reply.nRst1, {}, {.shown_in = std::move(shown_in)})) return;
    SetStatus(reply.nScore2, reply.nEndLeftTime3);
    RefreshWindow();
}

void RankEvent::GetRank(RankKind kind, uint32_t page, uint32_t page_size) {
    const RankEventCommands commands = CommandsOf(id());
    // Until the first status has come, endtime is 0 and IsRunning is false, so the lists asked for
    // are the last event's.
    const GAME_MSG running = kind == RankKind::kPersonal ? commands.personal : commands.alliance;
    const GAME_MSG last = kind == RankKind::kPersonal ? commands.personal_last : commands.alliance_last;
    SendAndAwait(EventRankRequest{.nGameCmd2 = IsRunning() ? running : last, .nPage3 = page, .nPageSize4 = page_size});
}

void RankEvent::GetPersonalRankRst(const EventRankPage& reply) {
    if (Refused(reply.head.nRst1, {}, {.shown_in = {window()}})) return;
    if (personal_.Take(reply, CommonData::player_online_info.AccountID)) RefreshWindow();
}

void RankEvent::GetAllianceRankRst(const EventRankPage& reply) {
    if (Refused(reply.head.nRst1, {}, {.shown_in = {window()}})) return;
    if (alliance_.Take(reply, CommonData::player_online_info.AllianceID)) RefreshWindow();
}

bool RankEvent::IsRunning() const { return endtime > Clock::Now(); }

const ServerEventInfo& RankEvent::Tuning() const { return ZelCmn::GetEventTuning(id()); }

void RankEvent::SetStatus(uint32_t own_score, uint32_t seconds_left) {
    score = own_score;
    // The time left is stored as a moment on the clock: at 1000 with 60 seconds left the end is
    // 1060, and at 1060 itself the event no longer runs. It must be set before the targets get
    // their message, which concerns this end.
    endtime = Clock::Now() + seconds_left;
    for (const std::string_view target : target_windows()) ZelCmn::SendMessage(target, "FollowEventEnd");
}

void RankEvent::RefreshWindow() const { ZelCmn::SendMessage(window(), "InitialData"); }

}  // namespace ostrevan
