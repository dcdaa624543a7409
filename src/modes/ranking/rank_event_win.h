#pragma once

#include <optional>

#include "engine/window.h"
#include "foundation/texts.h"
#include "modes/ranking/rank_panels.h"

namespace ostrevan {

// The base of a timed event's window; Champion/ChampionWin is the pattern. Its tabs call ChangePanel. It looks after
//   personal_tab and alliance_tab, which share one "Ranking/Board" of the id rank_board and have no page of their own;
//   reward_tab, whose page holds "Ranking/Rewards" as personal_reward and, if alliances are ranked, alliance_reward.
// Any of the three may be missing. Every other tab is the event's own.
class RankEventWin : public WindowBase {
public:
    static constexpr uint32_t item_num_max = 10;

    // Fills the selected tab.
    void InitialData();
    // What opening the window asks of the server.
    virtual void AskStatus() { event().GetStatus(); }

protected:
    virtual RankEvent& event() const = 0;
    // Fills whichever of the event's own tabs is selected.
    virtual void ShowDetails() {}
    virtual void ShowRanks(RankKind kind);
    virtual uint32_t PageSize() const { return item_num_max; }
    // What the own row shows for a player who has no place in the list.
    virtual uint32_t UnrankedScore() const { return event().score; }
    virtual MB_TEXT RunningCaption() const { return MB_TEXT::CHAMPION_CURRENT_RANK; }
    // How the prizes' counts read.
    virtual RewardRows::Amounts PrizeAmounts() const { return RewardRows::Amounts::kPlusInFull; }

    bool IsSelected(std::string_view tab) const;
    void ShowRewards();
    // Opens the help pop-up with one of the event's texts, if the table has it.
    static void ShowHelp(const EventDescriptions& descriptions, int32_t row);

private:
    OPERATIONS(InitialData, ChangePanel, GetRankData);
    WIDGET(RankBoard, rank_board);

    void ChangePanel();
    void GetRankData();
    std::optional<RankKind> SelectedRanks() const;
};

// class ChampionWin : public RankEventWindow<ChampionWin, ChampionManager>
template <class T, class Manager>
class RankEventWindow : public Window<T, RankEventWin> {
public:
    static T* OpenWindow() {
        T* window = Window<T, RankEventWin>::OpenWindow();
        if (window) static_cast<RankEventWin*>(window)->AskStatus();
        return window;
    }

protected:
    Manager& event() const override { return Manager::instance(); }
};

}  // namespace ostrevan
