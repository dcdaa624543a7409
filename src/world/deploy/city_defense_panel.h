/*
 * Extends the shared placement editor with defence operations and an assist toggle, and supplies
 * the placement and stationed troops that the inherited tapping, fitting and drawing work on.
 */
#pragma once

#include "world/deploy/placement_panel.h"

namespace ostrevan {

// The defence tab of the city wall's window.
class CityDefensePanel : public PlacementPanel {
public:
    void InitialData() override;

private:
    OPERATIONS(MaxForce, SaveDefense, SetAutoAcceptAssist, OpenFormation);
    WIDGET(Toggle, auto_accept_assist);

    Selection& placement() override;
    std::vector<ArmyDeploy> Stationed() const override;

    void MaxForce();
    void SaveDefense();
    void SetAutoAcceptAssist(bool accept);
    void OpenFormation();
};

}  // namespace ostrevan
