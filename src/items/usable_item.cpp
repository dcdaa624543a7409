/*
 * Fills a row for one item and shows either the count with a use button, or the diamond price with
 * a button that buys first, depending on whether any is held.
 */
#include "items/usable_item.h"

#include "foundation/formats.h"
#include "foundation/texts.h"
#include "items/items_manager.h"
#include "tables/item_tables.h"

namespace ostrevan {

COMPONENT(UsableItem);

void UsableItem::InitialData(uint32_t excel_id, const std::function<void(bool)>& use) {
    const ItemInfo& item = ZelCmn::GetItemInfo(excel_id);
    const uint32_t held = ItemsManager::instance().GetItem(excel_id).nNum2;
    item_icon->SetSprite(item.IconName);
    title_label->SetText(item.Name);
    desc_label->SetText(item.ItemDesc);
    have_label->SetText(Text(MB_TEXT::HAVE_NUMBER, ZelCmn::GetNumStr(held)));
    price_label->SetNumber(ZelCmn::GetShopInfo(excel_id).Price);

    have_label->Show(held > 0);
    use_btn->Show(held > 0);
    diamond_obj->Show(held == 0);
    buy_use_btn->Show(held == 0);
    // The handlers capture a copy of `use`, because a tap comes after this call has returned and
    // the reference may be dead by then.
    use_btn->on_tap = [use] { use(false); };
    buy_use_btn->on_tap = [use] { use(true); };
}

}  // namespace ostrevan
