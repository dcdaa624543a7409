/*
 * Decides from the selected tab what a timed event's window shows, and leaves the event's own tabs
 * to ShowDetails. A change of tab goes through ChangePanel, which fills most tabs at once but only
 * sends a request for a rank tab. The reply makes the manager send InitialData, and that draws the
 * page.
 */
#include "modes/ranking/rank_event_win.h"

#include "quests/events/event_intro_win.h"

namespace ostrevan {

void RankEventWin::InitialData() {
    if (const auto kind = SelectedRanks()) {
        ShowRanks(*kind);
    } else if (IsSelected("reward_tab")) {
        ShowRewards();
    } else {
        ShowDetails();
    }
}

void RankEventWin::ChangePanel() {
    // A rank tab stays bare until its page has come.
    rank_board->Hide();
    // Both rank tabs share this pager. It has to be reset before GetRankData reads its index, or
    // the new list would be asked for at the page where the other one was left.
    rank_board->pages().Reset();
    if (SelectedRanks()) {
        GetRankData();
    } else {
        InitialData();
    }
}

void RankEventWin::GetRankData() {
    const auto kind = SelectedRanks();
    // This is an operation of its own as well as a step of ChangePanel, so it can be called while
    // no rank tab is selected.
    if (!kind) return;
    rank_board->SetCaption(Text(event().IsRunning() ? RunningCaption() : MB_TEXT::CHAMPION_PREVIOUS_RANK));
    event().GetRank(*kind, rank_board->pages().index(), PageSize());
}

void RankEventWin::ShowRanks(RankKind kind) {
    rank_board->Show();
    rank_board->InitialData(event().ranks(kind), kind, UnrankedScore());
}

void RankEventWin::ShowRewards() {
    const ServerEventInfo& tuning = event().Tuning();
    if (Object* panel = object().FindInside("personal_reward")) {
        panel->Get<RankRewardPanel>()->InitialData(ZelCmn::GetUniversalPersonalRewardList(tuning.PersonalRewardID),
                                                   PrizeAmounts());
    }
    if (Object* panel = object().FindInside("alliance_reward")) {
        panel->Get<RankRewardPanel>()->InitialData(ZelCmn::GetUniversalAllianceRewardList(tuning.AllianceRewardID),
                                                   PrizeAmounts());
    }
}

void RankEventWin::ShowHelp(const EventDescriptions& descriptions, int32_t row) {
    const auto help = descriptions.find(row);
    if (help == descriptions.end()) return;
    if (auto* window = EventIntroWin::OpenWindow()) window->InitialData(help->second.DescText);
}

bool RankEventWin::IsSelected(std::string_view tab) const {
    Object* found = object().FindInside(tab);
    // A tab that the layout lacks counts as not selected, which lets the callers test all the
    // known tabs in a window that has only some of them.
    return found && found->Get<Toggle>()->checked();
}

std::optional<RankKind> RankEventWin::SelectedRanks() const {
    if (IsSelected("personal_tab")) return RankKind::kPersonal;
    if (IsSelected("alliance_tab")) return RankKind::kAlliance;
    return std::nullopt;
}

}  // namespace ostrevan
