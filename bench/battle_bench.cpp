#include <benchmark/benchmark.h>

#include "troops/battle/simulation/battle_logic_manager.h"
#include "troops/battle/simulation/combat_data.h"

namespace ostrevan {
namespace {

// Twelve blocks of catapults, each hitting six targets in each of 40 rounds. The budget is 100 us.
void SimulateTheLongestBattle(benchmark::State& state) {
    CombatData combat;
    for (uint32_t cell = 0; cell < 6; ++cell) {
        combat.AttackArmyArray.push_back({cell / 3, cell % 3, SoldierKind::kCatapult, 1, 1, 1e6f, 1000});
    }
    combat.DefenderArmyArray = combat.AttackArmyArray;
    const std::vector<SoldierCounterData> counters{{1, 3, 1.5f}, {3, 4, 1.5f}, {4, 2, 1.5f}, {2, 1, 1.5f}};
    for ([[maybe_unused]] const auto round : state) {
        BattleLogicManager battle;
        battle.InitialData(combat, counters);
        benchmark::DoNotOptimize(battle.PlayToEnd());
    }
}
BENCHMARK(SimulateTheLongestBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrevan
