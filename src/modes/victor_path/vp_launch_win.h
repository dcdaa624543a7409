#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// The map of the victor path's stages, "Stage0" to "Stage12".
class VPLaunchWin : public Window<VPLaunchWin> {
public:
    static constexpr auto kPath = PrefabName::VPLaunchWin;

    static VPLaunchWin* OpenWindow();
    void InitialData();
    void DismissPanel() override;

private:
    OPERATIONS(InitialData);
    WIDGET(Object, stages);
    WIDGET(Object, mist);

    void OpenVPStage(uint32_t stage);
};

}  // namespace ostrevan
