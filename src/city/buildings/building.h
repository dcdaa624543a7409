#pragma once

#include <cstdint>

#include "city/building_state_info.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/widget.h"

namespace ostrevan {

// What the fixed buildings, the plots and the mints share: a level, and the scaffolding and bar of a running build.
// It only shows the time pass; the server says when a build is over.
class Building : public Widget {
public:
    const BuildingStateInfo& GetBuildingStateInfo() const { return state_; }
    // Changes nothing that is shown.
    void ResetState(BuildingState state) { state_.BuildState = state; }

    // Takes a unit of the building list. A running build goes on.
    virtual void InitialBuilding(const BuildingUnit& unit);
    virtual void InitialTimeTe(const TimeTeUnit& build);
    void BuildFinish(uint32_t excel_id);
    virtual void CancelBuildRst(uint32_t excel_id);

protected:
    void EndWorks(BuildingState state);

    BuildingStateInfo state_;
    WIDGET(Label, level_label);

private:
    void ShowProgress(int32_t seconds_left);

    WIDGET(Object, scaffolding);
    WIDGET(ProgressBar, time_slider);
};

}  // namespace ostrevan
