/*
 * Draws an enemy army on a fixed grid of cells that are created once and then reused. SetArmy
 * empties the whole grid and fills the positions that the stacks name, so nothing of an earlier
 * army remains. The overload that takes a table's text only turns it into full counts and passes
 * them on.
 */
#include "foundation/widgets/enemy_troops.h"

#include <vector>

#include <fmt/format.h>

#include "foundation/icon_names.h"
#include "tables/reward_text.h"
#include "tables/troop_tables.h"

namespace ostrevan {

COMPONENT(GuildInstanceArmyItem);
COMPONENT(EnemyTroops);

void GuildInstanceArmyItem::InitialData(uint32_t full_count, const CombatArmyUnit& unit) {
    const std::string& name =
        ZelCmn::GetSoldierDescFromMb(static_cast<int32_t>(unit.nExcelID3), static_cast<int32_t>(unit.nLevel4)).Name;
    // A troop without a name in the tables is shown as an empty position.
    if (name.empty()) return Clear();
    soldier_icon->SetSprite(ZelCmn::GetIconFromSoldierID(unit.nExcelID3, unit.nLevel4));
    soldier_name_label->SetText(name);
    atk_label->SetText(fmt::format("{:.0f}", unit.fAtk5));
    def_label->SetText(fmt::format("{:.0f}", unit.fDef6));
    soldier_num_label->SetText(fmt::format("{}/{}", unit.nNum7, full_count));
    left_bar->SetRatio(unit.nNum7, full_count);
    filled->Show();
    empty->Hide();
}

void GuildInstanceArmyItem::Clear() {
    filled->Hide();
    empty->Show();
}

void EnemyTroops::OnCreated() {
    for (uint32_t position = 0; position < kArmyPositions; ++position) {
        // The first kArmyColumns positions go to the front column and the rest to the back, in
        // step with the position worked out in SetArmy.
        auto& cell = soldier_item->Add<GuildInstanceArmyItem>(position < kArmyColumns ? *front_column : *back_column);
        cell.object().SetName(fmt::format("Pos{}", position));
        soldier_list[position] = &cell;
    }
}

void EnemyTroops::SetArmy(std::span<const CombatArmyUnit> army, std::span<const uint32_t> full_counts) {
    for (const auto& cell : soldier_list) cell->Clear();
    for (const CombatArmyUnit& unit : army) {
        if (unit.nRow1 >= kArmyPositions / kArmyColumns || unit.nCol2 >= kArmyColumns) continue;
        // Row 0 takes the positions from 0; row 1, column 0 comes right after them, at
        // kArmyColumns. The check above keeps this index inside soldier_list.
        const uint32_t position = unit.nRow1 * kArmyColumns + unit.nCol2;
        // Without a full count the stack's own number serves as both figures: 40 left reads
        // "40/40".
        soldier_list[position]->InitialData(position < full_counts.size() ? full_counts[position] : unit.nNum7, unit);
    }
}

void EnemyTroops::SetArmy(std::span<const CombatArmyUnit> army, std::string_view level_num_str) {
    std::vector<uint32_t> full_counts;
    // Only the count of each pair is kept: a level of 5 with a count of 200 adds 200. The order of
    // the pairs gives the position.
    for (const auto& level_and_count : ParseNumberGroups(level_num_str, 2)) full_counts.push_back(level_and_count[1]);
    SetArmy(army, full_counts);
}

}  // namespace ostrevan
