#pragma once

#include <cstdint>

#include "engine/ui/widgets.h"
#include "foundation/widgets/troop_grid.h"

namespace ostrevan {

// The six positions on the wall. It edits DefenseManager's selection, which becomes the defence when it is saved.
class CityDefensePanel : public Component {
public:
    void InitialData();
    // Cuts the formation that was just loaded down to the troops at hand.
    void LoadFormation();

private:
    OPERATIONS(PickPosition, UnSelectSoldier, MaxForce, SaveDefense, SetAutoAcceptAssist, OpenFormation);

    void PickPosition(int32_t position);
    void OpenSelectSoldierWin(int32_t position);
    void FinishSelectSoldier(int32_t position, const ArmyUnit& select_soldier, uint32_t soldier_num);
    void UnSelectSoldier(int32_t position);
    void MaxForce();
    void SaveDefense();
    void SetAutoAcceptAssist(bool accept);
    void OpenFormation();

    WIDGET(Label, com_label);
    WIDGET(TroopGrid, position_obj);
    WIDGET(Toggle, auto_accept_assist);
};

}  // namespace ostrevan
