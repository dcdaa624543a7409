#pragma once

#include "alliance_events/dragons/dragon_tamer_manager.h"
#include "alliance_events/targets/target_window.h"
#include "modes/ranking/rank_event_win.h"

namespace ostrevan {

// The dragon hunt's rules, dragons, achievements and single page of ranks.
class DragonTamerWin : public RankEventWindow<DragonTamerWin, DragonTamerManager> {
public:
    static constexpr auto kPath = PrefabName::DragonTamerWin;

private:
    OPERATIONS(GetDragons, OpenDragonTamerHelp);
    WIDGET(EventStatusPanel, status);
    WIDGET(TargetList, dragons);
    WIDGET(EventStatusPanel, achieve_status);
    WIDGET(AchievePanel, achievements);

    void AskStatus() override;
    void ShowDetails() override;
    void ShowRanks(RankKind kind) override;
    uint32_t PageSize() const override;
    RewardRows::Amounts PrizeAmounts() const override { return RewardRows::Amounts::kPlus; }
    void GetDragons();
    void OpenDragonTamerHelp();
};

// One wild dragon, and the alliances that have hurt it most.
class DragonInfoWin : public Window<DragonInfoWin, TargetWindow> {
public:
    static constexpr auto kPath = PrefabName::DragonInfoWin;

    void InitialData(const WorldBossCityDetail& dragon);
    void InitialRankData(std::span<const WorldBossCityRankGuild> alliances);

private:
    OPERATIONS(AttackDragon, CheckAllianceData, FollowEventEnd);
    WIDGET(Button, attack_btn);
    WIDGET(Label, desc_1_label);
    WIDGET(Label, desc_2_label);
    WIDGET(StandingList, standings);

    void AttackDragon() { Attack(COMBAT_TYPE::combat_type_world_boss); }
    void CheckAllianceData();
    void FollowEventEnd();
};

// What each member of the player's alliance has won from one dragon.
class DragonAllianceRecordWin : public Window<DragonAllianceRecordWin> {
public:
    static constexpr auto kPath = PrefabName::DragonAllianceRecordWin;

    void InitialData(std::span<const WorldBossCityRankGuildMember> members);

private:
    WIDGET(StandingList, standings);
};

}  // namespace ostrevan
