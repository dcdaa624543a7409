/*
 * Fills one window with the enemy army of three different modes, each setting its own title and
 * handing the stacks to the same troop view.
 */
#include "modes/buried_treasure/bt_level_troop_win.h"

#include <fmt/format.h>

#include "foundation/texts.h"
#include "tables/alliance_event_tables.h"
#include "tables/mode_tables.h"

namespace ostrevan {

COMPONENT(BTLevelTroopWin);

// The stacks come from the caller, while ArmyNumList comes from the table row of the same stage
// and level, so both numbers must belong to that army.
void BTLevelTroopWin::InitialBTArmy(uint32_t stage, uint32_t level, std::span<const CombatArmyUnit> army_array) {
    title_label->SetText(Text(MB_TEXT::STAGE_TITLE, level));
    troops_obj->SetArmy(army_array, ZelCmn::GetBTLevelInfoFromMb(stage, level).ArmyNumList);
}

void BTLevelTroopWin::InitialVPArmy(const VictorPathInfo& vp_info, std::span<const CombatArmyUnit> army_array) {
    title_label->SetText(fmt::format("{}(Lv{})", vp_info.Name, vp_info.Level));
    troops_obj->SetArmy(army_array);
}

void BTLevelTroopWin::InitialDarkKnightArmy(uint32_t darkknight_level, std::span<const CombatArmyUnit> army_array) {
    title_label->SetText("Dark Knight");
    troops_obj->SetArmy(army_array, ZelCmn::GetAllianceCastleInfo(darkknight_level).ArmyLevelNumStr);
}

}  // namespace ostrevan
