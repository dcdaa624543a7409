/*
 * Hands the selected portrait to the item manager and leaves the window open meanwhile.
 */
#include "foundation/windows/change_head_win.h"

#include "items/items_manager.h"

namespace ostrevan {

COMPONENT(ChangeHeadWin);

void ChangeHeadWin::ChangeHead() { ItemsManager::instance().UseChangeHeadItem(portraits->selected()); }

}  // namespace ostrevan
