#pragma once

#include "engine/window.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Says where materials for equipment come from, and leads there.
class EquipMaterialHelpWin : public Window<EquipMaterialHelpWin> {
public:
    static constexpr auto kPath = PrefabName::EquipMaterialHelpWin;

private:
    OPERATIONS(OpenBTWin, OpenShopWin);

    void OpenBTWin();
    void OpenShopWin();
};

}  // namespace ostrevan
