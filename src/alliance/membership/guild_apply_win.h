/*
 * Declares a window that stores no requests of its own, so each InitialData shows the list as it
 * then stands.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// The lords who ask to join.
class GuildApplyWin : public Window<GuildApplyWin> {
public:
    static constexpr auto kPath = PrefabName::GuildApplyWin;

    void InitialData();

private:
    // Public for direct calls, and listed here to be reached by name.
    OPERATIONS(InitialData);
    WIDGET(ScrollView, apply_grid);
    WIDGET(Template, apply_item);
    WIDGET(Object, no_apply_label);
};

}  // namespace ostrevan
