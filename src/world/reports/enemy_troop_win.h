#pragma once

#include <span>

#include "engine/window.h"
#include "foundation/prefab_name.h"
#include "foundation/widgets/troop_grid.h"

namespace ostrevan {

// The army of another lord's march.
class EnemyTroopWin : public Window<EnemyTroopWin> {
public:
    static constexpr auto kPath = PrefabName::EnemyTroopWin;

    // The reply opens the window. The tile is where the march comes from.
    static void AskFor(uint64_t event_id, uint32_t x, uint32_t y);
    void InitialData(std::span<const ArmyDeploy> army_array) { position_obj->SetArmy(army_array); }

    static inline uint32_t posx = 0;
    static inline uint32_t posy = 0;

private:
    OPERATIONS(LocateEnemy);
    WIDGET(TroopGrid, position_obj);

    void LocateEnemy();
};

}  // namespace ostrevan
