#pragma once

#include <cstdint>

#include "city/building_state_info.h"
#include "city/windows/building_info_panel.h"
#include "engine/ui/label.h"
#include "engine/window.h"
#include "foundation/mb_text.h"

namespace ostrevan {

// The base of every building's window: `class BarrackWin : public Window<BarrackWin, BuildingWindow>`. It writes the
// title, fills the panel Building/BuildingInfoPanel, carries out its four buttons and follows the building's level.
// Building/Stores and Building/Purse, in the slots "left" and "right", show the player's resources.
class BuildingWindow : public WindowBase {
public:
    // Also called by name, after a speed-up.
    void InitialData(const BuildingStateInfo& unit);

protected:
    // The message that makes the title from the level.
    virtual MB_TEXT TitleText() const = 0;
    // Fills the rest of the window; called by InitialData and when the building gains a level.
    virtual void OnBuildingShown() {}

    // Closes the window.
    virtual void UpgradeBuilding();
    virtual void InstantUpgradeBuilding();

    BuildingStateInfo now_unit;

private:
    OPERATIONS(InitialData);

    void CancelUpgrade();
    void SureCancelUpgrade();
    void BuildFinish(uint32_t auto_id);
    // Shows the building as the lists that came since it was opened say.
    void Relist();

    WIDGET(Label, window_title);
    WIDGET(BuildingInfoPanel, building_info_panel);
};

// Opens the speed-up window on a building's running build.
void OpenBuildSpeedUp(const BuildingStateInfo& building);

}  // namespace ostrevan
