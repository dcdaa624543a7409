/*
 * Lists the troops still free for one position and reports the chosen stack and count to the
 * opener. InitialData builds the rows and selects the first; a tapped row finds the open window
 * and passes its own stack to SelectSoldier, which moves the highlight and resets the amount.
 * FinishSelectSoldier then calls the static callback and closes.
 */
#include "world/deploy/select_soldier_win.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/icon_names.h"
#include "foundation/player_lookups.h"
#include "foundation/widgets/row_list.h"
#include "tables/troop_tables.h"
#include "world/deploy/placement.h"

namespace ostrevan {

COMPONENT(SelectSoldierItem);
COMPONENT(SelectSoldierWin);

void SelectSoldierItem::InitialData(const ArmyUnit& unit) {
    now_unit = unit;
    soldier_icon->SetSprite(ZelCmn::GetIconFromSoldierID(unit.nExcelID1, unit.nLevel2));
    soldier_name->SetText(
        ZelCmn::GetSoldierInfoFromMb(static_cast<int32_t>(unit.nExcelID1), static_cast<int32_t>(unit.nLevel2)).Name);
    soldier_num->SetNumber(unit.nNum3);
}

void SelectSoldierItem::SetSelect(bool selected) { soldier_bg->SetBackground(selected ? "row_highlight" : "row"); }

void SelectSoldierItem::SelectSoldier() {
    if (auto* picker = SelectSoldierWin::Find()) picker->SelectSoldier(now_unit);
}

void SelectSoldierWin::InitialData(int32_t pos, const Selection& select_soldier_map,
                                   std::span<const ArmyDeploy> stationed) {
    position = pos;
    com_label->SetNumber(ZelCmn::GetTotalCom());

    StackMap own_soldier_map = AvailableTroops(stationed);
    // With 100 in stock and 60 placed already, 40 are offered; a stack placed in full drops out
    // below.
    for (const auto& [placed_at, stack] : select_soldier_map) TakeFromStacks(own_soldier_map, stack);
    std::vector<ArmyUnit> offered;
    for (const auto& [key, stack] : own_soldier_map) {
        if (stack.nNum3 > 0) offered.push_back(stack);
    }
    std::ranges::sort(offered, SoldierCompare());

    // Emptied before the fill, since row names count up from its size: Soldier0, Soldier1 and so
    // on.
    item_list.clear();
    FillRows<SelectSoldierItem>(*soldier_panel, *soldier_item, offered, [&](auto& item, const ArmyUnit& stack) {
        item.object().SetName(fmt::format("Soldier{}", item_list.size()));
        item.InitialData(stack);
        item_list.emplace_back(&item);
    });
    empty_label->Show(offered.empty());
    SelectSoldier(offered.empty() ? ArmyUnit{} : offered.front());
}

void SelectSoldierWin::SelectSoldier(const ArmyUnit& unit) {
    select_soldier = unit;
    for (const auto& item : item_list) item->SetSelect(item->now_unit == unit);
    // With a command of 500, a stack of 800 gives at most 500 and one of 300 gives 300.
    const uint32_t max_soldier_num = std::min(ZelCmn::GetTotalCom(), unit.nNum3);
    amount->SetRange(max_soldier_num, max_soldier_num);
}

void SelectSoldierWin::FinishSelectSoldier() {
    // The call goes through a copy, which stays valid even if the callback closes this window and
    // so empties the static one.
    const FinishSelectDelegate callback = FinishSelectCallBack;
    if (callback && amount->value() > 0) callback(position, select_soldier, amount->value());
    DismissPanel();
}

void SelectSoldierWin::DismissPanel() {
    FinishSelectCallBack = nullptr;
    WindowBase::DismissPanel();
}

}  // namespace ostrevan
