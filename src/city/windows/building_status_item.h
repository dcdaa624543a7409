#pragma once

#include "city/building_state_info.h"
#include "engine/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "foundation/widgets/countdown_label.h"

namespace ostrevan {

// A row of the kingdom's building list (KingdomStatus/BuildingStatusItem): its running upgrade, or the next one.
class BuildingStatusItem : public Component {
public:
    void InitialData(BuildingStateInfo building_state);

private:
    OPERATIONS(UpradeBuilding, CancelUpgrade, SpeedUpUpgrade, OpenBuildInfoWin);

    void ShowNextUpgrade();
    void UpradeBuilding();
    void CancelUpgrade();
    void SpeedUpUpgrade();
    void OpenBuildInfoWin();

    BuildingStateInfo now_building_state;

    WIDGET(Sprite, building_icon);
    WIDGET(Label, building_label);
    WIDGET(Label, not_build_label);
    WIDGET(Object, need_time_obj);
    WIDGET(Label, need_time_label);
    WIDGET(ProgressBar, building_time_slider);
    WIDGET(CountdownLabel, building_time_label);
    WIDGET(Button, info_btn);
    WIDGET(Button, build_btn);
    WIDGET(Button, cancel_btn);
    WIDGET(Button, acc_btn);
};

}  // namespace ostrevan
