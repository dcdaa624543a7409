#pragma once

#include <span>

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/reward_rows.h"

namespace ostrevan {

struct CombatData;

// The verdict of a fight over what it brought. The layouts differ only in what they pass to "Modes/Loot".
class LootWin : public WindowBase {
public:
    void InitialByCombatData(const CombatData& combat);
    void InitialData(std::span<const LootUnit> loot) { reward_grid->SetRewards(loot); }

private:
    WIDGET(RewardRows, reward_grid);
};

// A victory in the world conquest or the arena.
struct WCBattleResultWin : Window<WCBattleResultWin, LootWin> {
    static constexpr auto kPath = PrefabName::WCBattleResultWin;
};

struct ArenaLoseWin : Window<ArenaLoseWin, LootWin> {
    static constexpr auto kPath = PrefabName::ArenaLoseWin;
};

// Nothing leads here: a treasure hunt shows its loot on the levels themselves.
struct BTResultWin : Window<BTResultWin, LootWin> {
    static constexpr auto kPath = PrefabName::BTResultWin;
};

}  // namespace ostrevan
