/*
 * Declares the barrack window, where one refresh serves both tabs: it reads the toggles and fills
 * either the troop grid or the queue grid.
 */
#pragma once

#include "city/windows/building_window.h"
#include "engine/ui/widgets.h"
#include "foundation/prefab_name.h"
#include "troops/windows/troop_panels.h"

namespace ostrevan {

// The barrack: the building, the troops that it trains, and its queue.
class BarrackWin : public Window<BarrackWin, BuildingWindow> {
public:
    static constexpr auto kPath = PrefabName::BarrackWin;
    // Set before opening it, to start on the troops.
    static inline bool ShowSoldierPanel = false;

    static BarrackWin* OpenWindow();
    void DismissPanel() override;

private:
    OPERATIONS(RefreshData, ShowTrainingPanel, RefreshTrainSoldierPanel);

    MB_TEXT TitleText() const override { return MB_TEXT::BARRACK_TITLE; }
    // Fills the tabs once the base window has its building.
    void OnBuildingShown() override { RefreshData(); }
    // Looks at ShowSoldierPanel every frame, so the flag also works on a window that is already
    // open.
    void OnFrame() override;

    void RefreshData();
    void ShowTrainingPanel();
    void RefreshTrainSoldierPanel();
    void ListTroops();
    void ListQueue();
    void Choose(const SoldierMBInfo& troop);

    WIDGET(Toggle, soldier_tab);
    WIDGET(Toggle, training_tab);
    WIDGET(Object, soldier_panel);
    WIDGET(Widget, soldier_grid);
    WIDGET(Template, soldier_item);
    WIDGET(TrainSoldierPanel, train_soldier_panel);
    // Same type as the panel above; Choose takes this one for troops of a special level.
    WIDGET(TrainSoldierPanel, train_special_panel);
    WIDGET(Widget, training_grid);
    WIDGET(Template, training_item);
    WIDGET(Object, idle_note);
};

}  // namespace ostrevan
