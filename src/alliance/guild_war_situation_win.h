/*
 * Declares the window that lists the alliance's fights; it keeps no copy of them, so InitialData
 * has to run again when GuildManager's list changes.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Who is attacking which member.
class GuildWarSituationWin : public Window<GuildWarSituationWin> {
public:
    static constexpr auto kPath = PrefabName::GuildWarSituationWin;

    void InitialData();

private:
    WIDGET(ScrollView, situation_grid);
    WIDGET(Template, situation_item);
    WIDGET(Object, at_peace);
    WIDGET(Object, heads);
};

}  // namespace ostrevan
