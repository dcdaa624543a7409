#pragma once

#include "city/building_state_info.h"
#include "city/windows/building_info_panel.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// What a building's next level needs.
class SmpBuildInfoWin : public Window<SmpBuildInfoWin> {
public:
    static constexpr auto kPath = PrefabName::SmpBuildInfoWin;

    void InitialData(const BuildingStateInfo& state);

private:
    WIDGET(BuildTerms, terms);
};

}  // namespace ostrevan
