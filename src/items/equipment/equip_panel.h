#pragma once

#include "engine/ui/widgets.h"

namespace ostrevan {

// The items window's list of spare equipment, filtered by slot.
class EquipPanel : public Component {
public:
    void RefreshData(bool from_start);

private:
    OPERATIONS(ChangePanel);
    WIDGET(Tabs, slot_tab);
    WIDGET(ScrollView, equip_grid);
    WIDGET(Template, equip_item);
    WIDGET(Object, empty_note);

    void ChangePanel() { RefreshData(true); }
};

}  // namespace ostrevan
