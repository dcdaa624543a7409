/*
 * Mirrors the player's item stacks and spare equipment as the server reports them. Start asks for
 * both lists; an accepted reply replaces its map whole, and later notices and purchase replies
 * change it bit by bit. Item gains go through AddItem, which caps the count and then lets
 * CheckEvent look at it. Both maps are static and public, and the items window reads ItemMap
 * directly, so a change is stored before the window is refreshed.
 */
#include "items/items_manager.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "city/building_manager.h"
#include "connection/requests.h"
#include "engine/window.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "tables/item_kinds.h"
#include "tables/purchase_tables.h"

namespace ostrevan {
namespace {

constexpr uint32_t kCheapestLottery = 1;

const EquipInfo& InfoOf(const EquipUnit& piece) { return ZelCmn::GetEquipInfo(piece.nExcelID2, piece.nLevel3); }

void RenewEquipHint() {
    PlayerInfoManager& player = PlayerInfoManager::instance();
    player.show_equip_warn = false;
    player.RefreshEquipWarn();
}

}  // namespace

COMPONENT(ItemsManager);

void ItemsManager::Start() {
    ReqItemData();
    ReqEquipData();
}

void ItemsManager::ReqItemData() { SendRequest(CTS_GAMECMD_GET_ITEM_T{}); }

void ItemsManager::ReqItemDataRst(const ItemList& reply) {
    if (Refused(reply.head.nRst1)) return;
    // Cleared first because AddItem adds to what is held: a stack of 5 listed again as 5 would
    // otherwise read 10. Each stack also passes CheckEvent, so a reload can start the draw
    // animation.
    ItemMap.clear();
    AddItemArray(reply.units);
}

void ItemsManager::ReqEquipData() { SendRequest(CTS_GAMECMD_GET_EQUIPMENT_T{}); }

void ItemsManager::ReqEquipDataRst(const EquipList& reply) {
    if (Refused(reply.head.nRst1)) return;
    EquipMap.clear();
    for (const EquipUnit& piece : reply.units) EquipMap.emplace(piece.nEquipID1, piece);
    PlayerInfoManager::instance().CheckEquip();
}

void ItemsManager::NewItem(const NewItems& notice) {
    AddItemArray(notice.units);
    RefreshItemsWin();
}

void ItemsManager::NewEquip(const NewEquipment& notice) {
    // A piece whose id is already held keeps its old record, as emplace does not overwrite. The
    // hint is renewed once after the loop, where AddEquip would renew it for each new piece.
    for (const EquipUnit& piece : notice.units) EquipMap.emplace(piece.nEquipID1, piece);
    RenewEquipHint();
    RefreshItemsWin();
}

void ItemsManager::NotifyDeleteItem(const DeletedItems& notice) {
    for (const ItemUnit& stack : notice.units) SubItem(stack.nExcelID1, stack.nNum2);
}

ItemUnit ItemsManager::GetItem(uint32_t excel_id) const {
    const auto held = ItemMap.find(excel_id);
    return held == ItemMap.end() ? ItemUnit{} : held->second;
}

// Stops where the server's count stops, so that a gain past it shows what the lord really holds.
void ItemsManager::AddItem(uint32_t excel_id, uint32_t num) {
    // Holding the old count to the cap keeps the subtraction below from wrapping, and cutting num
    // to the room left keeps the sum from overflowing. With room for 10, a gain of 25 adds 10.
    const uint32_t held = std::min(GetItem(excel_id).nNum2, kMostHeld);
    ItemMap[excel_id] = {excel_id, held + std::min(num, kMostHeld - held)};
    CheckEvent(excel_id);
}

bool ItemsManager::HasRoomFor(uint32_t excel_id, uint64_t num) const {
    // The sum is done in 64 bits, so two large 32-bit counts cannot wrap and seem to fit. Reaching
    // the cap exactly still fits.
    return GetItem(excel_id).nNum2 + num <= kMostHeld;
}

void ItemsManager::AddItemArray(std::span<const ItemUnit> items) {
    for (const ItemUnit& stack : items) AddItem(stack.nExcelID1, stack.nNum2);
}

void ItemsManager::SubItem(uint32_t excel_id, uint32_t num) {
    // A stack that would reach zero or below is erased, so the subtraction cannot wrap: taking 3
    // from 5 leaves 2, while taking 5 or 7 removes the stack.
    if (num < GetItem(excel_id).nNum2) {
        ItemMap[excel_id].nNum2 -= num;
    } else {
        ItemMap.erase(excel_id);
    }
}

void ItemsManager::CheckEvent(uint32_t excel_id) const {
    if (excel_id != ItemExcelID::DRAW_POINT) return;
    // AddItem stores the new count before this check, so the gain that reaches the price already
    // counts. A further gain while the points suffice shows the animation again.
    if (GetItem(excel_id).nNum2 >= ZelCmn::GetLotteryInfo(kCheapestLottery).DrawPointNum) {
        BuildingManager::instance().ShowDrawAnim();
    }
}

void ItemsManager::GetItemBySort(std::vector<ItemUnit>& held, std::vector<ItemInfo>& not_held) const {
    for (const auto& [id, item] : CommonMB::ItemInfo_Map) {
        if (UseOf(item) != UseItemType::ACC) continue;
        if (ItemMap.contains(id)) {
            held.push_back(GetItem(id));
        } else if (CommonMB::ShopInfo_Map.contains(id)) {
            not_held.push_back(item);
        }
    }
}

EquipUnit ItemsManager::GetEquip(uint64_t equip_id) const {
    const auto held = EquipMap.find(equip_id);
    return held == EquipMap.end() ? EquipUnit{} : held->second;
}

void ItemsManager::AddEquip(const EquipUnit& piece) {
    if (EquipMap.emplace(piece.nEquipID1, piece).second) RenewEquipHint();
}

EquipUnit ItemsManager::SubEquip(uint64_t equip_id) {
    const EquipUnit piece = GetEquip(equip_id);
    EquipMap.erase(equip_id);
    return piece;
}

bool ItemsManager::CheckEquipInSlot(uint32_t slot) const {
    return std::ranges::any_of(EquipMap, [&](const auto& entry) { return InfoOf(entry.second).Slot == slot; });
}

EquipUnit ItemsManager::GetTopEquip(uint32_t slot, uint32_t& quality) const {
    EquipUnit best;
    quality = 0;
    for (const auto& [id, piece] : EquipMap) {
        const EquipInfo& info = InfoOf(piece);
        // Only a strictly higher quality takes over, so among equals the lowest id stays:
        // qualities 2, 4, 4 in id order give the second piece.
        if (info.Slot != slot || info.Quality <= quality) continue;
        best = piece;
        quality = info.Quality;
    }
    return best;
}

uint32_t ItemsManager::GetEquipNum(uint32_t excel_id) const {
    return static_cast<uint32_t>(
        std::ranges::count_if(EquipMap, [&](const auto& entry) { return entry.second.nExcelID2 == excel_id; }));
}

std::vector<EquipUnit> ItemsManager::SortedEquipment(uint32_t slot) const {
    std::vector<EquipUnit> pieces;
    for (const auto& [id, piece] : EquipMap) {
        if (slot == 0 || InfoOf(piece).Slot == slot) pieces.push_back(piece);
    }
    // Pairs compare by kind first, then by level: (12, 1) comes before (9, 5), and that before (9,
    // 2). Equal pairs stay in the order of their piece ids.
    std::ranges::stable_sort(pieces, std::greater{},
                             [](const EquipUnit& piece) { return std::pair(piece.nExcelID2, piece.nLevel3); });
    return pieces;
}

void ItemsManager::BuyItem(uint32_t excel_id, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_BUY_ITEM_T{.nExcelID3 = excel_id, .nNum4 = num});
}

void ItemsManager::BuyItemRst(const STC_GAMECMD_BUY_ITEM_T& reply) {
    using enum STC_GAMECMD_BUY_ITEM_T::enum_rst;
    if (Refused(reply.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge}, {RST_HELD_TOO_MANY, MB_TEXT::HELD_TOO_MANY}})) {
        return;
    }
    // The amounts booked are those in the reply, not those asked for. The bag changes before the
    // refresh, since the window takes its counts from it.
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond4);
    AddItem(reply.nExcelID2, reply.nNum3);
    RefreshItemsWin();
    ZelCmn::SendMessage(PrefabName::BuyEquipMaterialWin, "DismissPanel");
    if (reply.nExcelID2 == ItemExcelID::MEDAL) ZelCmn::SendMessage(PrefabName::BuyMedalWin, "DismissPanel");
    Prompt(MB_TEXT::BUY_OK);
}

void ItemsManager::RefreshItemsWin() { ZelCmn::SendMessage(PrefabName::ItemsWin, "InitialData"); }

}  // namespace ostrevan
