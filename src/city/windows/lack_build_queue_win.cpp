#include "city/windows/lack_build_queue_win.h"

#include "city/building_manager.h"
#include "foundation/common_data.h"
#include "foundation/texts.h"
#include "tables/city_tables.h"

namespace ostrevan {

COMPONENT(LackBuildQueueWin);

void LackBuildQueueWin::InitialData(uint32_t excel_id, uint32_t level, uint32_t auto_id) {
    now_excel_id = excel_id;
    now_auto_id = auto_id;
    pop_text->SetText(Text(MB_TEXT::BUILDING_QUEUE_FULL));
    const uint32_t queue_price = ZelCmn::GetBuildingQueuePrice(CommonData::player_online_info.AddBuildNum + 1);
    // Every builder there is has been hired: there is no price to show, and the button says so.
    buy_queue_cost->Show(queue_price != 0);
    buy_queue_price->SetNumber(queue_price);
    instant_build_price->SetNumber(ZelCmn::GetBuildingInfoFromMb(excel_id, level + 1).DiamondPrice);
}

// Both close when the realm has done it: after a refusal the offer stays, to be taken again.
void LackBuildQueueWin::BuyBuildQueue() {
    BuildingManager::instance().CloseWhenDone(this);
    BuildingManager::instance().SureBuyBuildQueue();
}

void LackBuildQueueWin::InstantBuild() {
    BuildingManager::instance().CloseWhenDone(this);
    BuildingManager::instance().ReqInstantBuild(now_excel_id, now_auto_id);
}

}  // namespace ostrevan
