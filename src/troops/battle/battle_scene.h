#pragma once

#include <array>
#include <functional>

#include "engine/ui/template.h"
#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "troops/battle/battle_matrix.h"
#include "troops/battle/simulation/combat_data.h"

namespace ostrevan {

// One side's portrait, name and level.
class BattleLord : public Component {
public:
    void InitialData(uint32_t head_id, const std::string& lord_name, uint32_t lord_level);

private:
    WIDGET(Sprite, head);
    WIDGET(Label, name);
    WIDGET(Label, level);
};

// Replays a battle action by action, the attacker on the left. The cells' clips and tweens set the pace.
class BattleScene : public Window<BattleScene> {
public:
    static constexpr auto kPath = PrefabName::BattleScene;

    // Opens the window and changes the music.
    static BattleScene* LaunchBattleScene();
    // In place of any battle that is being shown.
    void StartBattleWithLog(const CombatData& combat);
    void SkipBattle();
    void DismissPanel() override;
    // Runs the self-test of the simulation's byte interface.
    void InitialServerData();

    // Called once, when the battle ends or is skipped.
    static inline std::function<void(const CombatData&)> EndBattleCallback;

private:
    using Cells = std::array<Handle<BattleMatrix>, std::tuple_size_v<BattleLogicManager::Grid>>;

    OPERATIONS(SkipBattle);

    void InitialBattleData(bool attacker);
    void BattleTick();
    void BattleTickCallback(const BattleTickData& action);
    void AttackFinish();
    void ShowRound();
    void ReportEnd();
    BattleMatrix& CellAt(bool attacker, int32_t row, int32_t column);

    WIDGET(BattleLord, left_info);
    WIDGET(BattleLord, right_info);
    WIDGET(Label, battle_round);
    WIDGET(Object, SelfScene);
    WIDGET(Object, EnemyScene);
    WIDGET(Template, cell);

    BattleLogicManager logic_manager_;
    CombatData now_combat_data_;
    BattleTickData battle_tick_data_;
    Cells self_objs_;
    Cells enemy_objs_;
    bool over_world_map_ = false;
};

}  // namespace ostrevan
