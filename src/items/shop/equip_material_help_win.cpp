/*
 * Closes the help, then opens the stages or the items window.
 */
#include "items/shop/equip_material_help_win.h"

#include "items/items_win.h"
#include "modes/buried_treasure/bt_manager.h"

namespace ostrevan {

COMPONENT(EquipMaterialHelpWin);

void EquipMaterialHelpWin::OpenBTWin() {
    DismissPanel();
    BTManager::instance().OpenBTStageWin();
}

void EquipMaterialHelpWin::OpenShopWin() {
    DismissPanel();
    // Set before opening, so that the choice already stands when the window is built.
    ItemsWin::ShowMaterialPanel = true;
    ItemsWin::OpenWindow();
}

}  // namespace ostrevan
