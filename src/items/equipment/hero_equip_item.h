#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ui/widgets.h"
#include "records/equip_records.h"

namespace ostrevan {

// One of the lord's slots, with what he wears there: <include prefab="Equip/HeroEquipItem" slot-id="4"/>.
class HeroEquipItem : public Widget {
public:
    void Configure(const Element& element) override;
    void InitialData();
    // The outline of what belongs in the slot.
    std::string_view GetUnEquipIcon() const;

    uint32_t slot_id = 0;
    // Only the slot's number while it is empty.
    CharEquip equip_unit;

private:
    WIDGET(Sprite, icon);
    WIDGET(Object, prompt_icon);
    WIDGET(Object, max_icon);
};

}  // namespace ostrevan
