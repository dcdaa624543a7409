#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "engine/ui/widgets.h"
#include "records/army_units.h"

namespace ostrevan {

// One position of an army: empty, or a troop's portrait, name and number.
class TroopCell : public Component {
public:
    void SetStack(const ArmyUnit& stack);
    void Clear();

private:
    friend class TroopGrid;

    WIDGET(Sprite, SoldierIcon);
    WIDGET(Label, SoldierName);
    WIDGET(Label, Num);
    WIDGET(Object, filled);
    WIDGET(Object, empty);
    WIDGET(Button, clear_button);
};

// The six positions of an army, "Pos0" to "Pos5", as two columns with the front row on the right:
// <include prefab="Shared/TroopGrid" id="troops"/>. A defender has front="left". The operations on-pick and on-clear
// are told the position; with them the cells can be tapped, and have a button that empties them.
class TroopGrid : public Component, public Configurable {
public:
    void Configure(const Element& element) override;

    // Both empty the other positions, and ignore what lies outside the grid.
    void SetArmy(std::span<const ArmyDeploy> army);
    void SetArmy(const std::map<int32_t, ArmyUnit>& by_position);
    void Clear();
    // Null outside the grid.
    TroopCell* Cell(uint32_t row, uint32_t column) const;

private:
    WIDGET(Widget, left_column);
    WIDGET(Widget, right_column);
    WIDGET(Template, soldier_item);

    void OnCreated() override;

    std::array<Handle<TroopCell>, kArmyPositions> cells_;
    bool front_on_left_ = false;
    std::function<void(uint32_t position)> on_pick_;
    std::function<void(uint32_t position)> on_clear_;
};

}  // namespace ostrevan
