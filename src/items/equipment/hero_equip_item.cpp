/*
 * Shows one of the lord's slots. Configure reads the slot's number from the markup and must run
 * before InitialData, which asks EquipManager for the piece by that number.
 */
#include "items/equipment/hero_equip_item.h"

#include <array>

#include "engine/layout/element.h"
#include "items/equip_manager.h"
#include "tables/item_tables.h"

namespace ostrevan {

COMPONENT(HeroEquipItem);

void HeroEquipItem::Configure(const Element& element) {
    Widget::Configure(element);
    slot_id = static_cast<uint32_t>(element.Number("slot-id"));
}

void HeroEquipItem::InitialData() {
    const EquipManager& equipment = EquipManager::instance();
    equip_unit = equipment.GetEquipBySlot(slot_id);
    const bool worn = equip_unit.nEquipID1 != 0;
    icon->SetSprite(worn ? std::string_view(ZelCmn::GetEquipDesc(equip_unit.nExcelID3).IconName) : GetUnEquipIcon());
    // A worn piece is at its last level when the table has no row for the next one.
    max_icon->Show(worn && ZelCmn::GetEquipInfo(equip_unit.nExcelID3, equip_unit.nLevel4 + 1).ExcelID == 0);
    prompt_icon->Show(equipment.CheckUpgradOrSynth(equip_unit));
}

std::string_view HeroEquipItem::GetUnEquipIcon() const {
    constexpr std::array kOutlines{"transparent", "helmet0", "armor0", "boots0", "weapon0", "necklace0", "ring0"};
    // The slot's number is the index: 4 gives weapon0. Slot 0 and numbers from 7 up give the
    // transparent sprite, so the index stays inside the array.
    return kOutlines[slot_id < kOutlines.size() ? slot_id : 0];
}

}  // namespace ostrevan
