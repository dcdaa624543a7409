#pragma once

#include <vector>

#include "foundation/widgets/troop_grid.h"
#include "troops/troop_stacks.h"

namespace ostrevan {

// Edits a placement by hand or from a saved formation. Its layout includes "March/Positions" and has a `com_label`.
class PlacementPanel : public Component {
public:
    // Draws the positions and the lord's command.
    virtual void InitialData();
    // Fits a formation that has just been loaded to the troops there are.
    void LoadFormation();

protected:
    virtual Selection& placement() = 0;
    // The troops that this placement will replace, which count as the player's own.
    virtual std::vector<ArmyDeploy> Stationed() const { return {}; }

private:
    OPERATIONS(TapPosition, UnSelectSoldier);
    WIDGET(TroopGrid, position_obj);
    WIDGET(Label, com_label);

    void TapPosition(uint32_t position);
    void OpenSelectSoldierWin(int32_t position);
    void FinishSelectSoldier(int32_t position, const ArmyUnit& select_soldier, uint32_t soldier_num);
    void UnSelectSoldier(uint32_t position);
};

}  // namespace ostrevan
