/*
 * Declares the pegasus legend's main window and the window of one guarded city.
 */
#pragma once

#include "alliance_events/targets/target_window.h"
#include "foundation/prefab_name.h"
#include "modes/ranking/rank_panels.h"

namespace ostrevan {

// The pegasus legend's rules and cities.
class PegasusLegendWin : public Window<PegasusLegendWin> {
public:
    static constexpr auto kPath = PrefabName::PegasusLegendWin;

    // Hides the base's OpenWindow, so that opening the window also asks for its data. May return
    // null.
    static PegasusLegendWin* OpenWindow();
    void InitialData();

private:
    OPERATIONS(InitialData, GetCities, OpenPegasusHelp);
    WIDGET(EventStatusPanel, status);
    WIDGET(TargetList, cities);

    void GetCities();
    void OpenPegasusHelp();
};

// One pegasus city and its defenders.
class PegasusCityWin : public Window<PegasusCityWin, GuardedCityWindow> {
public:
    static constexpr auto kPath = PrefabName::PegasusCityWin;

    void InitialData(const GuardedCity& city);

private:
    // FollowEventEnd has to stay listed, as the manager calls it by name once a new end time is
    // stored.
    OPERATIONS(AttackTarget, FollowEventEnd);
    WIDGET(Button, attack_btn);

    void FollowEventEnd();

    void AttackTarget() { Attack(COMBAT_TYPE::combat_type_world_monster); }
};

}  // namespace ostrevan
