/*
 * Declares the window that GuildInstanceManager opens with a stage's army and later refreshes by
 * name.
 */
#pragma once

#include <span>

#include "engine/ui/widgets.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/enemy_troops.h"
#include "records/guild_instance_records.h"

namespace ostrevan {

// A stage's army and reward, before the attack.
class GuildInstanceStageWin : public Window<GuildInstanceStageWin> {
public:
    static constexpr auto kPath = PrefabName::GuildInstanceStageWin;

    void InitialArmy(uint32_t stage, std::span<const CombatArmyUnit> army_array);

private:
    // The manager sends "RefreshTryNum" as a string, so a rename here has to be made there too.
    OPERATIONS(RefreshTryNum, AttackTarget, ResetTryNum);
    WIDGET(Label, title_label);
    WIDGET(Label, reward_label);
    WIDGET(Label, try_num_label);
    WIDGET(Button, attack_btn);
    WIDGET(EnemyTroops, troops_obj);

    void RefreshTryNum();
    void AttackTarget();
    void ResetTryNum();

    // Set by InitialArmy; 0 until then.
    uint32_t now_stage = 0;
};

}  // namespace ostrevan
