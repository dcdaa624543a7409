#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "troops/windows/troop_panels.h"

namespace ostrevan {

// The storm altar, which summons special troops at once for medals and runes.
class StormAltarWin : public Window<StormAltarWin> {
public:
    static constexpr auto kPath = PrefabName::StormAltarWin;

    static StormAltarWin* OpenWindow();
    void InitialData();
    void DismissPanel() override;

private:
    OPERATIONS(InitialData);

    void ListTroops();

    WIDGET(Toggle, summon_tab);
    WIDGET(Label, building_desc);
    WIDGET(Object, soldier_panel);
    WIDGET(Widget, soldier_grid);
    WIDGET(Template, soldier_item);
    WIDGET(SummonTroopPanel, summon_soldier_panel);
};

}  // namespace ostrevan
