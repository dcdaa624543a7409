#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/countdown_label.h"
#include "foundation/widgets/reward_rows.h"

// The windows that lead up to a treasure hunt.
namespace ostrevan {

// The stages that this server offers.
class BTStageWin : public Window<BTStageWin> {
public:
    static constexpr auto kPath = PrefabName::BTStageWin;

    void InitialData();

private:
    OPERATIONS(InitialData, ResetTryNum, ShowHelpInfo);
    WIDGET(Label, try_num_label);
    WIDGET(ScrollView, stage_grid);
    WIDGET(Template, stage_item);

    void ResetTryNum();
    void ShowHelpInfo();
};

// The picture, name and force of a stage, with the button that shows its loot.
class BTStagePanel : public Component {
public:
    void InitialData(uint32_t stage);

private:
    OPERATIONS(OpenLootWin);
    WIDGET(Sprite, stage_icon);
    WIDGET(Label, stage_name);
    WIDGET(Label, target_force_label);

    void OpenLootWin();

    uint32_t stage_ = 0;
};

// Where the player's team waits for its start.
class BTRoomWin : public Window<BTRoomWin> {
public:
    static constexpr auto kPath = PrefabName::BTRoomWin;

private:
    OPERATIONS(InitialData, LeaveTeam, StartBT);
    WIDGET(BTStagePanel, stage_panel);
    WIDGET(Widget, member_grid);
    WIDGET(Template, member_item);
    WIDGET(Template, vacancy);
    WIDGET(Button, start_btn);
    WIDGET(CountdownLabel, countdown_label);

    void InitialData();
    void LeaveTeam();
    void StartBT();
};

// What the last level of a stage may yield.
class BTLootInfoWin : public Window<BTLootInfoWin> {
public:
    static constexpr auto kPath = PrefabName::BTLootInfoWin;

    static void OpenFor(uint32_t stage);

private:
    WIDGET(RewardRows, equip_grid);
    WIDGET(Label, drop_desc1);
    WIDGET(Label, drop_desc2);
    WIDGET(Label, drop_desc3);

    void InitialData(uint32_t stage);
};

}  // namespace ostrevan
