#pragma once

#include <span>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/troop_grid.h"
#include "records/march_records.h"

// A siege as each side sees it.
namespace ostrevan {

// Who besieges the player's city, and the ways out.
class BesiegedWarnWin : public Window<BesiegedWarnWin> {
public:
    static constexpr auto kPath = PrefabName::BesiegedWarnWin;

private:
    OPERATIONS(InitialData, CheckArmyDetail, BeatBack, ShoweAssistantWin, LocatePlayer);
    WIDGET(Label, name_label);
    WIDGET(Label, force_label);
    WIDGET(Label, coords_label);
    WIDGET(Label, debuff_label);
    WIDGET(Label, help_label);
    WIDGET(Button, assistant_btn);

    void OnCreated() override { InitialData(); }
    void InitialData();
    void CheckArmyDetail();
    void BeatBack();
    void ShoweAssistantWin();
    void LocatePlayer();
};

// The player's army in another lord's city, and what it has plundered.
class SiegeDetailWin : public Window<SiegeDetailWin> {
public:
    static constexpr auto kPath = PrefabName::SiegeDetailWin;

    void InitialData(std::span<const ArmyDeploy> army_array);

    // Set before its troops are asked for.
    static inline SelfOccupy siege_data;

private:
    OPERATIONS(RecallTroops);
    WIDGET(Label, speed_label);
    WIDGET(Label, food_label);
    WIDGET(Label, wood_label);
    WIDGET(Label, ore_label);
    WIDGET(Label, gold_label);
    WIDGET(TroopGrid, position_obj);

    void RecallTroops();
    void SureRecallTroops();
};

}  // namespace ostrevan
