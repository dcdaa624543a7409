#pragma once

#include <cstdint>
#include <vector>

#include "engine/singleton.h"
#include "records/item_records.h"

namespace ostrevan {

// The limited-time shop, whose offers and stock the server decides.
class LimitShopManager : public Singleton<LimitShopManager> {
public:
    // Each nLeftTime7 holds the offer's end time.
    std::vector<TimedStoreUnit> item_list;

    // The window opens when fresh offers have arrived.
    void OpenLimitShopWin();
    // False when it could not be sent.
    bool GetShopData();
    void GetShopDataRst(const TimedStoreList& reply);
    void BuyShopItem(GoodsType type, uint32_t excel_id, uint32_t num);
    void BuyShopItemRst(const STC_GAMECMD_BUY_IN_TIMED_STORE_T& reply);

    // All zero when it is not on offer.
    TimedStoreUnit GetShopItem(GoodsType type, uint32_t excel_id) const;

private:
    bool open_win = false;
    // Only the first list of a visit makes the city's chest call for attention.
    bool show_anim = true;
};

}  // namespace ostrevan
