/*
 * Shows one running task with its countdown, its finish price and the items that can shorten it.
 * InitialData must come first, since both ways of speeding up send the event it stores. They go
 * out through AccelerateManager, and AccUseItemRst takes the seconds gained and runs InitialData
 * again.
 */
#include "city/speed_up/accelerate_win.h"

#include <algorithm>

#include "city/speed_up/accelerate_manager.h"
#include "foundation/widgets/row_list.h"
#include "items/items_manager.h"
#include "items/usable_item.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"

namespace ostrevan {

COMPONENT(AccelerateWin);

void AccelerateWin::InitialData(int64_t end_time, int64_t total_time, uint64_t event_id, TIME_EVENT event_type) {
    now_end_time = end_time;
    now_total_time = total_time;
    now_event_id = event_id;
    now_event_type = event_type;
    ListItems();
    time_label->Start({.end = end_time,
                       .text = [this](int32_t left) { return Countdown(left); },
                       .bar = time_slider,
                       .total = total_time});
}

void AccelerateWin::AccUseItemRst(uint32_t acc_time) {
    // Only the end moves: 1000 less 300 gives 700, while the total stays, so the bar jumps ahead.
    // Listing the items again renews their counts.
    InitialData(now_end_time - acc_time, now_total_time, now_event_id, now_event_type);
}

void AccelerateWin::InstantAcc() { AccelerateManager::InstantAcc(now_event_id, now_event_type); }

std::string AccelerateWin::Countdown(int32_t left) {
    if (left < 1) DismissPanel();
    instant_btn->SetText(std::to_string(ZelCmn::GetInstantFinishPrice(left)));
    return ZelCmn::GetTimeStrFromSec(left);
}

void AccelerateWin::ListItems() {
    std::vector<ItemUnit> held;
    std::vector<ItemInfo> not_held;
    ItemsManager::instance().GetItemBySort(held, not_held);
    // Each group is sorted by itself, so what the player holds stays in front: held 7 and 3 with 5
    // not held gives 3, 7, 5.
    std::ranges::sort(held, {}, &ItemUnit::nExcelID1);
    std::ranges::sort(not_held, {}, &ItemInfo::ExcelID);
    for (const ItemInfo& item : not_held) held.push_back({item.ExcelID, 0});

    FillRows<UsableItem>(*acc_grid, *acc_item, held, [this](UsableItem& row, const ItemUnit& item) {
        // The id is copied because item refers into held, which is gone by the time the row is
        // tapped.
        row.InitialData(item.nExcelID1, [this, id = item.nExcelID1](bool buy) {
            AccelerateManager::AccUseItem(now_event_id, now_event_type, id, 1, buy);
        });
    });
}

}  // namespace ostrevan
