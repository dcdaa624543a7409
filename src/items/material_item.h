#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"
#include "records/reward_records.h"

namespace ostrevan {

// One material of a recipe, with what is held against what is needed: <include prefab="Items/MaterialItem"/>.
class MaterialItem : public Component {
public:
    // The unit's count is what one product takes.
    void InitialData(const ItemUnit& unit, uint32_t products);

private:
    WIDGET(Sprite, material_icon);
    WIDGET(Label, name_label);
    WIDGET(Label, num_label);
};

}  // namespace ostrevan
