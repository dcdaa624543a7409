#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/ui/widgets.h"
#include "records/army_units.h"
#include "records/combat_records.h"

namespace ostrevan {

// One position of an enemy army: the troop, its attack and defence, and how many are left.
class GuildInstanceArmyItem : public Component {
public:
    void InitialData(uint32_t full_count, const CombatArmyUnit& unit);
    void Clear();

private:
    WIDGET(Sprite, soldier_icon);
    WIDGET(Label, soldier_name_label);
    WIDGET(Label, atk_label);
    WIDGET(Label, def_label);
    WIDGET(Label, soldier_num_label);
    WIDGET(ProgressBar, left_bar);
    WIDGET(Object, filled);
    WIDGET(Object, empty);
};

// The six positions of an enemy army, "Pos0" to "Pos5", with the front row on the left:
// <include prefab="Shared/EnemyTroops" id="troops_obj"/>. A stack outside the grid is left out.
class EnemyTroops : public Component {
public:
    // `full_counts` go by position. A stack that has none counts as whole.
    void SetArmy(std::span<const CombatArmyUnit> army, std::span<const uint32_t> full_counts = {});
    // The same from a table's text, "level*count" for each position.
    void SetArmy(std::span<const CombatArmyUnit> army, std::string_view level_num_str);

private:
    WIDGET(Widget, front_column);
    WIDGET(Widget, back_column);
    WIDGET(Template, soldier_item);

    void OnCreated() override;

    std::array<Handle<GuildInstanceArmyItem>, kArmyPositions> soldier_list;
};

}  // namespace ostrevan
