#pragma once

#include <functional>

#include "engine/ui/widgets.h"
#include "foundation/widgets/amount_picker.h"
#include "records/troop_records.h"

namespace ostrevan {

// A wounded stack, and how many of it to heal: <template id="x"><include prefab="Army/TreatSoldierItem"/></template>.
class TreatSoldierItem : public Component {
public:
    // Chooses all of them.
    void InitialTreatData(const HurtArmyUnit& unit);
    HurtArmyUnit chosen() const { return {now_unit.nExcelID1, now_unit.nLevel2, amount->value()}; }

    // For the holding window, to add up the costs again.
    std::function<void()> on_change;

private:
    OPERATIONS(RefreshUI);

    void RefreshUI() { Fire(on_change); }

    HurtArmyUnit now_unit;

    WIDGET(Sprite, soldier_icon);
    WIDGET(Label, soldier_name);
    WIDGET(Label, hurt_num);
    WIDGET(AmountPicker, amount);
};

}  // namespace ostrevan
