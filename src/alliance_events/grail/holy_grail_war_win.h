#pragma once

#include "alliance_events/grail/holy_grail_war_manager.h"
#include "alliance_events/targets/target_window.h"
#include "modes/ranking/rank_event_win.h"

namespace ostrevan {

// The grail war's rules, cities, rewards and ranks.
class HolyGrailWarWin : public RankEventWindow<HolyGrailWarWin, HolyGrailWarManager> {
public:
    static constexpr auto kPath = PrefabName::HolyGrailWarWin;

private:
    OPERATIONS(GetCities, OpenChampionHelp);
    WIDGET(EventStatusPanel, status);
    WIDGET(TargetList, cities);

    void AskStatus() override;
    void ShowDetails() override;
    void GetCities();
    void OpenChampionHelp();
};

// One holy city: its defenders, and what its fall brings.
class HolyCityWin : public Window<HolyCityWin, GuardedCityWindow> {
public:
    static constexpr auto kPath = PrefabName::HolyCityWin;

    void InitialData(const GuardedCity& city);

private:
    OPERATIONS(AttackTarget, FollowEventEnd);
    WIDGET(RewardRows, reward_obj);
    WIDGET(Button, attack_btn);

    void AttackTarget() { Attack(COMBAT_TYPE::combat_type_cup_war); }
    void FollowEventEnd();
};

}  // namespace ostrevan
