/*
 * Shows the item that moves the city, with the player's stock and its price, and passes a
 * confirmed target to ItemsManager. Either the use button or the buy button is visible, depending
 * on the stock; both lead to AskToMove, and differ in the buy_first flag.
 */
#include "world/map/move_city_win.h"

#include "foundation/formats.h"
#include "foundation/popups.h"
#include "items/items_manager.h"
#include "records/map_records.h"
#include "tables/item_tables.h"
#include "tables/reward_text.h"

namespace ostrevan {
namespace {

constexpr uint32_t kMoveItem = ItemExcelID::LOCATE_MOVE_CITY;

uint32_t Price() { return ZelCmn::GetShopInfo(kMoveItem).Price; }

}  // namespace

COMPONENT(MoveCityWin);

void MoveCityWin::SetTarget(int32_t x, int32_t y) {
    xPosCol->SetText(std::to_string(x));
    yPosCol->SetText(std::to_string(y));
}

void MoveCityWin::InitialLocateMoveData() {
    const uint32_t held = ItemsManager::instance().GetItem(kMoveItem).nNum2;
    const ItemInfo& item = ZelCmn::GetItemInfo(kMoveItem);
    title_label->SetText(Text(MB_TEXT::LOCATE_MOVE_TITLE));
    item_icon->SetSprite(item.IconName);
    item_name_label->SetText(item.Name);
    item_desc_label->SetText(item.ItemDesc);
    have_num_label->SetText(Text(MB_TEXT::HAVE_NUMBER, held > 0 ? std::to_string(held) : InRed("0")));
    need_num_label->SetText(Text(MB_TEXT::NEED_NUM, 1));
    price_label->SetNumber(Price());
    use_btn->Show(held > 0);
    buy_use_btn->Show(held == 0);
}

void MoveCityWin::AskToMove(bool buy_first) {
    // Coordinates run from 0 to kWorldTiles - 1, so kWorldTiles can also mean that ParseCount gave
    // no value. One test then turns away both unreadable and too large input.
    constexpr uint32_t kOffMap = kWorldTiles;
    const uint32_t x = ParseCount(xPosCol->text()).value_or(kOffMap);
    const uint32_t y = ParseCount(yPosCol->text()).value_or(kOffMap);
    if (x >= kOffMap || y >= kOffMap) return Prompt(MB_TEXT::POS_NOT_IN_MAP);
    // Copies the coordinates, so the move goes to the tile that was checked even if the fields
    // change before the answer.
    Confirm(this, Text(MB_TEXT::SURE_MOVE_CITY), [=] {
        // Checked on confirmation, so the diamonds held at that moment count.
        if (buy_first && !RequireDiamonds(Price())) return;
        ItemsManager::instance().UseLocateMoveItem(kMoveItem, x, y, buy_first);
    });
}

}  // namespace ostrevan
