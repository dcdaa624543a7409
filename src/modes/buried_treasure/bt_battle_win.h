/*
 * Declares the battle window of the treasure hunt and the window for one member's army. The first
 * draws itself from BTManager and is told by message which part to redraw. The second asks for
 * nothing and is filled by the call that opens it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/troop_grid.h"
#include "tables/mode_tables.h"

namespace ostrevan {

// Defined in the source file; here the window only holds handles to it.
class BTLevelItem;

// A treasure hunt under way: its levels above, the team's armies below.
class BTBattleWin : public Window<BTBattleWin> {
public:
    static constexpr auto kPath = PrefabName::BTBattleWin;

private:
    // BTManager calls InitialLevelData, InitialRewardData and InitialTeamData through these names
    // written as strings, so a rename has to be made there too.
    OPERATIONS(Start, InitialLevelData, InitialRewardData, InitialTeamData, OpenLootWin, QuitTeam);
    WIDGET(Label, window_title);
    WIDGET(Widget, level_grid);
    WIDGET(Template, level_item);
    WIDGET(Widget, battle_member_grid);
    WIDGET(Template, battle_member_item);
    WIDGET(Template, vacancy);
    WIDGET(Label, hint_label);
    WIDGET(Button, quit_btn);
    WIDGET(Button, done_btn);

    void OnCreated() override;
    void OnStart() override { Start(); }
    void Start();
    void InitialLevelData();
    void InitialRewardData();
    void ShowLoot();
    void InitialTeamData();
    void OpenLootWin();
    void QuitTeam();

    // Index 0 is level 1. Filled in OnCreated, before any redraw uses it.
    std::array<Handle<BTLevelItem>, kTreasureLevels> level_array;
};

// The army that one member has placed.
class BTArmyInfoWin : public Window<BTArmyInfoWin> {
public:
    static constexpr auto kPath = PrefabName::BTArmyInfoWin;

    void InitialData(std::string_view name, uint64_t player_id, uint32_t force, std::span<const ArmyDeploy> army_array);

private:
    OPERATIONS(QuitBT, FireMember);
    WIDGET(Label, name_label);
    WIDGET(TroopGrid, position_obj);
    WIDGET(Button, quit_btn);
    WIDGET(Button, fire_btn);

    void QuitBT();
    void FireMember();

    // The member on show, set by InitialData.
    uint64_t now_account_id = 0;
};

}  // namespace ostrevan
