#pragma once

#include <span>
#include <vector>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/troop_grid.h"
#include "records/march_records.h"

// The windows about the troops that other lords send to the player's aid.
namespace ostrevan {

// The reinforcements in the city, and those and the rescues that are on their way.
class AssistWarnWin : public Window<AssistWarnWin> {
public:
    static constexpr auto kPath = PrefabName::AssistWarnWin;

private:
    OPERATIONS(InitialData);
    WIDGET(Widget, situation_grid);
    WIDGET(Template, situation_item);
    WIDGET(Object, empty_label);

    void OnCreated() override;
    void InitialData();
};

// One reinforcement in the city, which can be made its defender or sent home.
class AssistTroopDetailWin : public Window<AssistTroopDetailWin> {
public:
    static constexpr auto kPath = PrefabName::AssistTroopDetailWin;

    void InitialData(std::span<const ArmyDeploy> army_array);

    // Set before its troops are asked for.
    static inline ReceivedAssistDefender now_assist_data;

private:
    OPERATIONS(SetAssist, CancelAssist, ReturnAssist);
    WIDGET(Label, assistant_label);
    WIDGET(Label, force_label);
    WIDGET(TroopGrid, position_obj);
    WIDGET(Button, accept_btn);
    WIDGET(Button, cancel_btn);

    void SetAssist();
    void CancelAssist();
    void ReturnAssist();
};

// Picks the reinforcement that is to beat the besieger back.
class AssistCounterSiegeWin : public Window<AssistCounterSiegeWin> {
public:
    static constexpr auto kPath = PrefabName::AssistCounterSiegeWin;

private:
    OPERATIONS(InitialData, CounterSiege);
    WIDGET(Widget, situation_grid);
    WIDGET(Template, situation_item);
    WIDGET(Object, empty_label);
    WIDGET(Tabs, choice);

    void OnCreated() override { InitialData(); }
    void InitialData();
    void CounterSiege();

    std::vector<ReceivedAssistDefender> assist_list;
};

}  // namespace ostrevan
