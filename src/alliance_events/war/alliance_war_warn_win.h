#pragma once

#include <map>

#include "alliance_events/war/war_display.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// The enemy marches on the alliance's war positions.
class AllianceWarWarnWin : public Window<AllianceWarWarnWin> {
public:
    static constexpr auto kPath = PrefabName::AllianceWarWarnWin;

private:
    OPERATIONS(InitialData, OpenHelpWin);
    WIDGET(ScrollView, situation_grid);
    WIDGET(Template, situation_item);
    WIDGET(Object, empty_label);

    void OnCreated() override { InitialData(); }
    void InitialData();
    void OpenHelpWin();

    // Each march's own: one that the server keeps naming as arrived gives up alone.
    std::map<uint64_t, Renewal> arrivals_;
};

}  // namespace ostrevan
