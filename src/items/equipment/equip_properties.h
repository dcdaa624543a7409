#pragma once

#include "engine/ui/widgets.h"

namespace ostrevan {

struct EquipInfo;

// The bonuses of a piece of equipment side by side, each an icon and "+12": <include prefab="Equip/Properties"/>.
class EquipProperties : public Widget {
public:
    EquipProperties() : Widget(Box::Flow::kRow) {}

    void SetEquipment(const EquipInfo& equip);

private:
    WIDGET(Template, property_item);
    WIDGET(Widget, property_cells);
};

}  // namespace ostrevan
