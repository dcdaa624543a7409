/*
 * Fills one material row with icon, name and a held/needed count that turns red while the stock
 * falls short.
 */
#include "items/material_item.h"

#include <string>

#include "foundation/formats.h"
#include "items/items_manager.h"
#include "tables/item_tables.h"

namespace ostrevan {

COMPONENT(MaterialItem);

void MaterialItem::InitialData(const ItemUnit& unit, uint32_t products) {
    const ItemInfo& material = ZelCmn::GetItemInfo(unit.nExcelID1);
    material_icon->SetSprite(material.IconName);
    name_label->SetText(material.Name);

    // Widened before the multiplication so that a large order can't wrap. With 5 held, 2 per
    // product and 3 products, the row reads 5/6 with the 5 in red.
    const uint64_t needed = uint64_t{unit.nNum2} * products;
    const uint32_t held = ItemsManager::instance().GetItem(unit.nExcelID1).nNum2;
    const std::string held_text = std::to_string(held);
    num_label->SetText((held < needed ? InRed(held_text) : held_text) + "/" + std::to_string(needed));
}

}  // namespace ostrevan
