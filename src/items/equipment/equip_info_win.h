#pragma once

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "items/equipment/equip_properties.h"
#include "records/equip_records.h"

namespace ostrevan {

// The level, experience and bonuses of a spare piece, with the way to the lord who can wear it.
class EquipInfoWin : public Window<EquipInfoWin> {
public:
    static constexpr auto kPath = PrefabName::EquipWin;

    void InitialData(const EquipUnit& piece);

private:
    OPERATIONS(SynthEquip);
    WIDGET(Sprite, equip_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, desc_label);
    WIDGET(Widget, star_obj);
    WIDGET(EquipProperties, property_obj);
    WIDGET(ProgressBar, exp_slider);
    WIDGET(Label, exp_label);

    void SynthEquip();
};

}  // namespace ostrevan
