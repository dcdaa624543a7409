#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/amount_picker.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

// One stack that the troop picker offers.
class SelectSoldierItem : public Component {
public:
    void InitialData(const ArmyUnit& unit);
    void SetSelect(bool selected);

    ArmyUnit now_unit;

private:
    OPERATIONS(SelectSoldier);
    WIDGET(Widget, soldier_bg);
    WIDGET(Sprite, soldier_icon);
    WIDGET(Label, soldier_name);
    WIDGET(Label, soldier_num);

    void SelectSoldier();
};

// Picks the troops for one position.
class SelectSoldierWin : public Window<SelectSoldierWin> {
public:
    static constexpr auto kPath = PrefabName::SelectSoldierWin;

    // The opener sets it after the fill; closing empties it. `soldier` holds all that was offered, `num` the choice.
    using FinishSelectDelegate = std::function<void(int32_t position, const ArmyUnit& soldier, uint32_t num)>;
    static inline FinishSelectDelegate FinishSelectCallBack;

    // Offers the roster and the troops `stationed` where the placement goes, less what it holds already.
    void InitialData(int32_t pos, const Selection& select_soldier_map, std::span<const ArmyDeploy> stationed = {});
    void SelectSoldier(const ArmyUnit& unit);
    void DismissPanel() override;

private:
    OPERATIONS(FinishSelectSoldier);
    WIDGET(ScrollView, soldier_panel);
    WIDGET(Template, soldier_item);
    WIDGET(Label, empty_label);
    WIDGET(Label, com_label);
    WIDGET(AmountPicker, amount);

    void FinishSelectSoldier();

    std::vector<Handle<SelectSoldierItem>> item_list;
    ArmyUnit select_soldier;
    int32_t position = 0;
};

}  // namespace ostrevan
