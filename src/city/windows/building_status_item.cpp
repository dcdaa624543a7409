#include "city/windows/building_status_item.h"

#include "city/building_manager.h"
#include "city/windows/building_window.h"
#include "city/windows/smp_build_info_win.h"
#include "foundation/icon_names.h"
#include "foundation/popups.h"
#include "foundation/widgets/countdown_label.h"
#include "tables/city_tables.h"

namespace ostrevan {

COMPONENT(BuildingStatusItem);

void BuildingStatusItem::InitialData(BuildingStateInfo building_state) {
    now_building_state = building_state;
    building_icon->SetSprite(ZelCmn::GetBuildingIcon(building_state.ExcelID));
    building_label->SetText(ZelCmn::GetBuildingDescFromMb(building_state.ExcelID).Name + " " +
                            LevelText(building_state.Level));

    const bool running = building_state.BuildState == BuildingState::UPGRADING;
    building_time_slider->Show(running);
    cancel_btn->Show(running);
    acc_btn->Show(running);
    info_btn->Show(!running);
    build_btn->Show(!running);
    if (!running) return ShowNextUpgrade();

    need_time_obj->Hide();
    not_build_label->Hide();
    building_time_label->Start({.end = building_state.BuildEndTime,
                                .bar = building_time_slider,
                                .total = building_state.BuildTotalTime,
                                .on_end = [this] { InitialData(now_building_state.Finished()); }});
}

void BuildingStatusItem::ShowNextUpgrade() {
    const BuildingStateInfo& state = now_building_state;
    const bool possible = BuildingManager::instance().CheckCanBuild(state.ExcelID, state.Level);
    building_time_label->Stop();
    build_btn->SetEnabled(possible);
    not_build_label->Show(!possible);
    not_build_label->SetText(Text(MB_TEXT::CAN_NOT_BUILD));
    need_time_obj->Show(possible);
    const BuildingInfo& next = ZelCmn::GetBuildingInfoFromMb(state.ExcelID, state.Level + 1);
    need_time_label->SetText(ZelCmn::GetTimeStrFromSec(BuildingManager::ShownBuildTime(next)));
}

void BuildingStatusItem::UpradeBuilding() {
    BuildingManager::instance().ReqBuild(now_building_state.ExcelID, now_building_state.AutoID);
}

void BuildingStatusItem::CancelUpgrade() {
    // The question goes as this upgrade ends.
    const uint64_t event = now_building_state.EventID;
    Confirm(
        this, Text(MB_TEXT::SURE_CANCEL_BUILDING), [event] { BuildingManager::instance().CancelBuild(event); },
        [event] { return BuildingManager::BuildingTeMap.contains(event); });
}

void BuildingStatusItem::SpeedUpUpgrade() { OpenBuildSpeedUp(now_building_state); }

void BuildingStatusItem::OpenBuildInfoWin() {
    if (auto* window = SmpBuildInfoWin::OpenWindow()) window->InitialData(now_building_state);
}

}  // namespace ostrevan
