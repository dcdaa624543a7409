/*
 * Lays out one window around the shared SituationPanel and TreatPanel, which hold the code that
 * fills them, and keeps the tabs, the icons, a label and the troop list with its empty notice as
 * widgets of its own.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "world/marches/army_panels.h"

namespace ostrevan {

// The army overview: the troops at home, the marches and the wounded.
class ArmyInfoWin : public Window<ArmyInfoWin> {
public:
    static constexpr auto kPath = PrefabName::ArmyInfoWin;

private:
    OPERATIONS(InitialData);

    void OnCreated() override;
    void InitialData();
    void ShowTroops();
    void RereshWarnUI();

    WIDGET(Toggle, army_tab);
    WIDGET(Toggle, situation_tab);
    WIDGET(Object, march_icon);
    WIDGET(Object, treat_icon);
    WIDGET(Label, com_label);
    WIDGET(ScrollView, army_obj);
    WIDGET(Template, army_item);
    WIDGET(Object, no_troops);
    WIDGET(SituationPanel, situation_panel);
    WIDGET(TreatPanel, treat_panel);
};

}  // namespace ostrevan
