/*
 * Builds the cells of an army grid once and then shows troops in them. Configure reads which side
 * the front is on and the two handlers, and OnCreated relies on them when it makes the cells and
 * wires their taps. Both SetArmy overloads clear the grid first and then fill the cells named by
 * their input, so they need the cells that OnCreated stored in cells_. A position is the index
 * into cells_, the number in the cell's name and the value handed to the handlers.
 */
#include "foundation/widgets/troop_grid.h"

#include <fmt/format.h>

#include "engine/layout/element.h"
#include "foundation/icon_names.h"
#include "tables/troop_tables.h"

namespace ostrevan {

COMPONENT(TroopCell);
COMPONENT(TroopGrid);

void TroopCell::SetStack(const ArmyUnit& stack) {
    const auto type = static_cast<int32_t>(stack.nExcelID1);
    const std::string& name = ZelCmn::GetSoldierDescFromMb(type, static_cast<int32_t>(stack.nLevel2)).Name;
    // A troop without a name in the table is shown as an empty cell, not as a picture with a blank
    // label.
    if (name.empty()) return Clear();
    SoldierIcon->SetSprite(ZelCmn::GetIconFromSoldierID(stack.nExcelID1, stack.nLevel2));
    SoldierName->SetText(name);
    Num->SetNumber(stack.nNum3);
    filled->Show();
    empty->Hide();
}

void TroopCell::Clear() {
    filled->Hide();
    empty->Show();
}

void TroopGrid::Configure(const Element& element) {
    front_on_left_ = element.Choice("front", {"right", "left"}, false);
    on_pick_ = ReadHandler(element, "on-pick", object());
    on_clear_ = ReadHandler(element, "on-clear", object());
}

void TroopGrid::OnCreated() {
    for (uint32_t position = 0; position < kArmyPositions; ++position) {
        const bool in_front = position < kArmyColumns;
        // The comparison puts the front on the chosen side and the rest on the other. With
        // front_on_left_ false, position 0 is in front, true == false fails and it goes to the
        // right column; a position behind gives false == false and goes to the left.
        TroopCell& cell = soldier_item->Add<TroopCell>(in_front == front_on_left_ ? *left_column : *right_column);
        cell.object().SetName(fmt::format("Pos{}", position));
        // Without on-pick the cell keeps no tap handler, and the next line hides its add icon as
        // well.
        if (on_pick_) cell.object().Get<Widget>()->on_tap = [this, position] { on_pick_(position); };
        cell.empty->FindInside("add_icon")->Show(on_pick_ != nullptr);
        cell.clear_button->Show(on_clear_ != nullptr);
        // Set even when on_clear_ is empty; the button is hidden then, so a tap does not reach the
        // empty function, which would throw.
        cell.clear_button->on_tap = [this, position] { on_clear_(position); };
        cells_[position] = &cell;
    }
}

void TroopGrid::SetArmy(std::span<const ArmyDeploy> army) {
    Clear();
    for (const ArmyDeploy& block : army) {
        // Two blocks for the same place are not added up: the later one replaces the earlier.
        if (TroopCell* cell = Cell(block.nRow1, block.nCol2))
            cell->SetStack({block.nExcelID3, block.nLevel4, block.nNum5});
    }
}

void TroopGrid::SetArmy(const std::map<int32_t, ArmyUnit>& by_position) {
    Clear();
    for (const auto& [key, stack] : by_position) {
        // The cast lets one comparison reject both ends: a key of -1 becomes 4294967295 and fails
        // the check below.
        const auto position = static_cast<uint32_t>(key);
        if (position < kArmyPositions) cells_[position]->SetStack(stack);
    }
}

void TroopGrid::Clear() {
    for (const auto& cell : cells_) cell->Clear();
}

TroopCell* TroopGrid::Cell(uint32_t row, uint32_t column) const {
    const bool inside = row < kArmyPositions / kArmyColumns && column < kArmyColumns;
    // Cells are numbered row by row, so row 1, column 0 is index kArmyColumns, the first position
    // behind the front row.
    return inside ? cells_[row * kArmyColumns + column].get() : nullptr;
}

}  // namespace ostrevan
