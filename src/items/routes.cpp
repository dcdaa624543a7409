/*
 * Binds the message commands about items, equipment and the limited-time shop to the manager
 * methods that handle them. The handlers are named as member functions of three managers, with no
 * object given here. A new command of this kind needs its line in this table, next to those of the
 * same manager.
 */
#include "connection/routes.h"

#include "items/equip_manager.h"
#include "items/items_manager.h"
#include "items/limit_shop_manager.h"

namespace ostrevan {

void AddItemRoutes(Routes& routes) {
    using enum GAME_MSG;
    // Equipment that is loaded or gained goes to ItemsManager, just as items do.
    routes.Add(GAMECMD_GET_ITEM, &ItemsManager::ReqItemDataRst);
    routes.Add(GAMECMD_NEW_ITEM, &ItemsManager::NewItem);
    routes.Add(GAMECMD_DEL_ITEM, &ItemsManager::NotifyDeleteItem);
    routes.Add(GAMECMD_BUY_ITEM, &ItemsManager::BuyItemRst);
    routes.Add(GAMECMD_GET_EQUIPMENT, &ItemsManager::ReqEquipDataRst);
    routes.Add(GAMECMD_NEW_EQUIPMENT, &ItemsManager::NewEquip);

    // Using an item has a separate command for each kind of effect, a change of name or portrait
    // included, so each gets its own handler.
    routes.Add(GAMECMD_USE_ITEM_STATUS, &ItemsManager::UseStatusItemRst);
    routes.Add(GAMECMD_USE_ITEM_RESOURCE, &ItemsManager::UseResourceItemRst);
    routes.Add(GAMECMD_USE_ITEM_EXP, &ItemsManager::UseExpItemRst);
    routes.Add(GAMECMD_USE_ITEM_BOX, &ItemsManager::UseChestItemRst);
    routes.Add(GAMECMD_USE_ITEM_BOX_RAND, &ItemsManager::UseRandomChestItemRst);
    routes.Add(GAMECMD_USE_ITEM_ARMY, &ItemsManager::UseArmyChestItemRst);
    routes.Add(GAMECMD_USE_ITEM_MOVE, &ItemsManager::UseLocateMoveItemRst);
    routes.Add(GAMECMD_USE_ITEM_MOVE_RAND, &ItemsManager::UseRandomMoveItemRst);
    routes.Add(GAMECMD_CHANGE_NAME, &ItemsManager::UseModifyNameItemRst);
    routes.Add(GAMECMD_CHANGE_HEAD_ID, &ItemsManager::UseChangeHeadItemRst);

    // Wearing and fusing equipment belong to EquipManager instead.
    routes.Add(GAMECMD_GET_CHAR_EQUIPMENT, &EquipManager::ReqCharEquipInfoRst);
    routes.Add(GAMECMD_EQUIP_EQUIPMENT, &EquipManager::DressEquipRst);
    routes.Add(GAMECMD_FUSE_EQUIPMENT, &EquipManager::SynthEquipRst);

    routes.Add(GAMECMD_GET_TIMED_STORE, &LimitShopManager::GetShopDataRst);
    routes.Add(GAMECMD_BUY_IN_TIMED_STORE, &LimitShopManager::BuyShopItemRst);
}

}  // namespace ostrevan
