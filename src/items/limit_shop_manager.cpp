/*
 * Fetches the timed offers, keeps them with their end times and sends purchases. Opening the shop
 * only sends a request; the accepted reply opens the window. After a purchase, or when too little
 * stock was left for one, the list is asked for again, so that the offers follow the server's
 * stock.
 */
#include "items/limit_shop_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "city/building_manager.h"
#include "connection/requests.h"
#include "connection/server_time.h"
#include "foundation/player_info_manager.h"
#include "foundation/popups.h"
#include "items/shop/limit_shop_win.h"

namespace ostrevan {

void LimitShopManager::OpenLimitShopWin() {
    // Raised only when the request went out; otherwise some later list would open the window
    // unasked.
    if (GetShopData()) open_win = true;
}

bool LimitShopManager::GetShopData() { return SendAndAwait(CTS_GAMECMD_GET_TIMED_STORE_T{}); }

void LimitShopManager::GetShopDataRst(const TimedStoreList& reply) {
    if (Refused(reply.head.nRst1)) return;
    item_list = reply.units;
    for (TimedStoreUnit& offer : item_list) {
        // The time left becomes an end time: a clock at 1000 with 60 left gives 1060. An end past
        // 32 bits is cut to the largest value instead of wrapping.
        const int64_t end = DataConvert::DateTimeToInt() + offer.nLeftTime7;
        offer.nLeftTime7 = static_cast<uint32_t>(std::min<int64_t>(end, std::numeric_limits<uint32_t>::max()));
    }

    const bool opening = std::exchange(open_win, false);
    if (auto* window = opening ? LimitShopWin::OpenWindow() : LimitShopWin::Find()) window->InitialData(opening);
    // The exchange stands before the &&, so the first accepted list lowers the flag even when it
    // is empty.
    BuildingManager::instance().ShowBoxAnim(std::exchange(show_anim, false) && !item_list.empty());
}

void LimitShopManager::BuyShopItem(GoodsType type, uint32_t excel_id, uint32_t num) {
    SendAndAwait(CTS_GAMECMD_BUY_IN_TIMED_STORE_T{.nType3 = type, .nExcelID4 = excel_id, .nNum5 = num});
}

// The goods themselves come in the bag's own notices.
void LimitShopManager::BuyShopItemRst(const STC_GAMECMD_BUY_IN_TIMED_STORE_T& reply) {
    using enum STC_GAMECMD_BUY_IN_TIMED_STORE_T::enum_rst;
    // This comes before the refusal check, which returns and would skip it.
    if (reply.nRst1 == LEFT_NUM_NOT_ENOUGH) GetShopData();
    if (Refused(reply.nRst1, {{DIAMOND_NOT_ENOUGH, Refusal::Recharge},
                              {REACH_BUY_LIMIT, MB_TEXT::REACH_LIMIT_FOR_BUY},
                              {LEFT_NUM_NOT_ENOUGH, MB_TEXT::LACK_ITEM},
                              {ADD_EQUIP_ERR, MB_TEXT::SHOP_EQUIP_NO_ROOM},
                              {ADD_ITEM_ERR, MB_TEXT::HELD_TOO_MANY}})) {
        return;
    }
    PlayerInfoManager::instance().SubDiamonds(reply.nDiamond2);
    Prompt(MB_TEXT::BUY_OK);
    ZelCmn::SendMessage(PrefabName::BuyEquipMaterialWin, "DismissPanel");
    GetShopData();
}

TimedStoreUnit LimitShopManager::GetShopItem(GoodsType type, uint32_t excel_id) const {
    // Type and id must both match; an id alone does not pick an offer.
    const auto found = std::ranges::find_if(
        item_list, [&](const TimedStoreUnit& offer) { return offer.nType1 == type && offer.nExcelID2 == excel_id; });
    return found == item_list.end() ? TimedStoreUnit{} : *found;
}

}  // namespace ostrevan
