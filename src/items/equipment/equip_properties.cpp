/*
 * Replaces the cells with one for each valid bonus of the piece, up to a fixed number.
 */
#include "items/equipment/equip_properties.h"

#include "engine/text_format.h"
#include "foundation/property_texts.h"

namespace ostrevan {
namespace {

constexpr size_t kMostProperties = 4;

}  // namespace

COMPONENT(EquipProperties);

void EquipProperties::SetEquipment(const EquipInfo& equip) {
    property_cells->Clear();
    const auto properties = ZelCmn::GetEquipValidProperty(equip);
    // Six bonuses give four cells and two give two; the rest are left out.
    for (size_t i = 0; i < properties.size() && i < kMostProperties; ++i) {
        Object& cell = property_item->Instantiate(property_cells->object());
        cell.SetName(Format("Property{0}", i + 1));
        // The template must hold an "icon" with a Sprite and a "num" with a Label, since both are
        // found by name.
        cell.FindInside("icon")->Get<Sprite>()->SetSprite(properties[i].icon_name);
        cell.FindInside("num")->Get<Label>()->SetText(Format("+{0}", properties[i].num));
    }
}

}  // namespace ostrevan
