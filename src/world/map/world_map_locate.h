#pragma once

#include "engine/ui/input.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Takes coordinates and moves the map there.
class WorldMapLocate : public Window<WorldMapLocate> {
public:
    static constexpr auto kPath = PrefabName::WorldMapLocateWin;

private:
    OPERATIONS(VoidGPSDelegate);
    WIDGET(Input, xPosCol);
    WIDGET(Input, yPosCol);

    void VoidGPSDelegate();
};

}  // namespace ostrevan
