#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// The enemy marches that are on their way to the player.
class DefenseWarnWin : public Window<DefenseWarnWin> {
public:
    static constexpr auto kPath = PrefabName::DefenseWarnWin;

private:
    OPERATIONS(InitialData);
    WIDGET(Widget, situation_grid);
    WIDGET(Template, situation_item);
    WIDGET(Object, empty_label);

    void OnCreated() override { InitialData(); }
    void InitialData();
};

}  // namespace ostrevan
