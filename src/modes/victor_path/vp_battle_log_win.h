#pragma once

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/reward_rows.h"
#include "modes/victor_path/vp_stars.h"
#include "world/reports/battle_log_win.h"

namespace ostrevan {

// What follows a victory on the victor path: the stars, the loot and both sides' losses.
class VPBattleLogWin : public Window<VPBattleLogWin> {
public:
    static constexpr auto kPath = PrefabName::VPBattleLogWin;

    static VPBattleLogWin* OpenWindow();
    void InitialByCombatData(const CombatData& combat, uint32_t star);
    void DismissPanel() override;

private:
    OPERATIONS(WatchBattle);
    WIDGET(VPStars, star_obj);
    WIDGET(RewardRows, award_obj);
    WIDGET(BattleLogSide, attacker);
    WIDGET(BattleLogSide, defender);

    void WatchBattle();

    CombatData now_combat_data;
};

// The stars and the loot alone.
class VPBattleResultWin : public Window<VPBattleResultWin> {
public:
    static constexpr auto kPath = PrefabName::VPBattleResultWin;

    void InitialByCombatData(const CombatData& combat, uint32_t star);

private:
    WIDGET(VPStars, star_obj);
    WIDGET(RewardRows, reward_grid);
};

}  // namespace ostrevan
