#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/singleton.h"
#include "records/equip_records.h"
#include "records/item_records.h"

namespace ostrevan {

struct ItemInfo;

// The player's bag: stacks of items and spare equipment. Every feature that gains or spends them comes here. What is
// not held reads as an all-zero unit, and taking it away does nothing.
class ItemsManager : public Singleton<ItemsManager> {
public:
    static inline std::map<uint32_t, ItemUnit> ItemMap;    // by item id
    static inline std::map<uint64_t, EquipUnit> EquipMap;  // by the id of the piece

    void Start();
    void ReqItemData();
    void ReqItemDataRst(const ItemList& reply);
    void ReqEquipData();
    void ReqEquipDataRst(const EquipList& reply);
    void NewItem(const NewItems& notice);
    void NewEquip(const NewEquipment& notice);
    void NotifyDeleteItem(const DeletedItems& notice);

    ItemUnit GetItem(uint32_t excel_id) const;
    void AddItem(uint32_t excel_id, uint32_t num);
    // Whether `num` more would all be counted.
    bool HasRoomFor(uint32_t excel_id, uint64_t num) const;
    void AddItemArray(std::span<const ItemUnit> items);
    void SubItem(uint32_t excel_id, uint32_t num);
    // Appends the speed-ups that are held to one list, and those that are only on sale to the other.
    void GetItemBySort(std::vector<ItemUnit>& held, std::vector<ItemInfo>& not_held) const;

    EquipUnit GetEquip(uint64_t equip_id) const;
    void AddEquip(const EquipUnit& piece);
    EquipUnit SubEquip(uint64_t equip_id);
    bool HasEquipment() const { return !EquipMap.empty(); }
    bool CheckEquipInSlot(uint32_t slot) const;
    // The best piece for the slot, and its quality. A piece of quality 0 does not count.
    EquipUnit GetTopEquip(uint32_t slot, uint32_t& quality) const;
    uint32_t GetEquipNum(uint32_t excel_id) const;
    // The pieces for a slot, or all for slot 0: the later equipment first, then the higher level.
    std::vector<EquipUnit> SortedEquipment(uint32_t slot) const;

    void BuyItem(uint32_t excel_id, uint32_t num);
    void BuyItemRst(const STC_GAMECMD_BUY_ITEM_T& reply);

    // The rest is in item_use.cpp.

    // Uses one of the item, or opens the window that its use needs. With `buy_first` it is paid for in diamonds.
    void UseItem(const ItemInfo& item, bool buy_first = false);
    void UseStatusItem(uint32_t excel_id, uint32_t num, bool buy_first);
    void UseStatusItemRst(const STC_GAMECMD_USE_ITEM_STATUS_T& reply);
    void UseResourceItem(uint32_t excel_id, uint32_t num, bool buy_first);
    void UseResourceItemRst(const STC_GAMECMD_USE_ITEM_RESOURCE_T& reply);
    void UseExpItem(uint32_t excel_id, uint32_t num, bool buy_first);
    void UseExpItemRst(const STC_GAMECMD_USE_ITEM_EXP_T& reply);
    void UseChestItem(uint32_t excel_id, uint32_t num);
    void UseChestItemRst(const STC_GAMECMD_USE_ITEM_BOX_T& reply);
    void UseRandomChestItem(uint32_t excel_id, uint32_t num);
    void UseRandomChestItemRst(const STC_GAMECMD_USE_ITEM_BOX_RAND_T& reply);
    void UseArmyChestItem(uint32_t excel_id, uint32_t num);
    void UseArmyChestItemRst(const STC_GAMECMD_USE_ITEM_ARMY_T& reply);
    void UseLocateMoveItem(uint32_t excel_id, uint32_t x, uint32_t y, bool buy_first);
    void UseLocateMoveItemRst(const STC_GAMECMD_USE_ITEM_MOVE_T& reply);
    void UseRandomMoveItem(uint32_t excel_id);
    void UseRandomMoveItemRst(const STC_GAMECMD_USE_ITEM_MOVE_RAND_T& reply);
    void UseModifyNameItem(NameType type, const std::string& name);
    void UseModifyNameItemRst(const STC_GAMECMD_CHANGE_NAME_T& reply);
    void UseChangeHeadItem(uint32_t head_id);
    void UseChangeHeadItemRst(const STC_GAMECMD_CHANGE_HEAD_ID_T& reply);

private:
    OPERATIONS(Start);

    void OnStart() override { Start(); }
    void CheckEvent(uint32_t excel_id) const;
    // The common end of a use that went well.
    void UseItemRst(uint32_t excel_id, uint32_t num);
    static void RefreshItemsWin();

    // Where the last move of the city was asked to go.
    uint32_t move_x_ = 0;
    uint32_t move_y_ = 0;
};

}  // namespace ostrevan
