#pragma once

#include "foundation/prefab_name.h"
#include "modes/ranking/rank_event_win.h"
#include "modes/ranking/riseof_empire_manager.h"

namespace ostrevan {

// What earns development points, the rewards for reaching them, and one long page of ranks beside its rewards.
class RiseofEmpireWin : public RankEventWindow<RiseofEmpireWin, RiseofEmpireManager> {
public:
    static constexpr auto kPath = PrefabName::RiseofEmpireWin;

private:
    OPERATIONS(OpenRiseofEmpireHelp);
    WIDGET(EventStatusPanel, status);
    WIDGET(Widget, chanel_grid);
    WIDGET(Template, chanel_item);
    WIDGET(EventStatusPanel, achieve_status);
    WIDGET(AchievePanel, achievements);
    WIDGET(Label, rank_reward_title);

    void AskStatus() override { event().GetStatus(true); }
    void ShowDetails() override;
    void ShowRanks(RankKind kind) override;
    uint32_t PageSize() const override;
    RewardRows::Amounts PrizeAmounts() const override { return RewardRows::Amounts::kPlus; }
    void OpenRiseofEmpireHelp();
};

}  // namespace ostrevan
