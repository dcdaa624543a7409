#include "city/windows/building_window.h"

#include "city/building_manager.h"
#include "city/speed_up/accelerate_win.h"
#include "city/windows/building_info_panel.h"
#include "foundation/popups.h"

namespace ostrevan {

void BuildingWindow::InitialData(const BuildingStateInfo& unit) {
    now_unit = unit;
    BuildingManager::BuildFinishCallBack.Subscribe(this, [this](uint32_t auto_id) { BuildFinish(auto_id); });
    BuildingManager::BuildingsListedCallBack.Subscribe(this, [this] { Relist(); });
    building_info_panel->UpgradeCallBack = [this] { UpgradeBuilding(); };
    building_info_panel->InstantUpgradeCallBack = [this] { InstantUpgradeBuilding(); };
    building_info_panel->CancelsUpgradeCallBack = [this] { CancelUpgrade(); };
    building_info_panel->SpeedUpCallBack = [this] { OpenBuildSpeedUp(now_unit); };

    window_title->SetText(Text(TitleText(), now_unit.Level));
    building_info_panel->InitialBuildingData(now_unit);
    OnBuildingShown();
}

void BuildingWindow::Relist() {
    const BuildingStateInfo* listed = BuildingManager::StateOf(now_unit.ExcelID, now_unit.AutoID);
    if (listed && *listed != now_unit) InitialData(*listed);
}

void BuildingWindow::UpgradeBuilding() {
    BuildingManager::instance().CloseWhenDone(this);
    BuildingManager::instance().ReqBuild(now_unit.ExcelID, now_unit.AutoID);
}

void BuildingWindow::InstantUpgradeBuilding() {
    BuildingManager::instance().ReqInstantBuild(now_unit.ExcelID, now_unit.AutoID);
}

void BuildingWindow::CancelUpgrade() {
    // The question goes as this upgrade ends; one about a batch or a research that the window lists stays.
    Confirm(
        this, Text(MB_TEXT::SURE_CANCEL_BUILDING), [this] { SureCancelUpgrade(); },
        [event = now_unit.EventID] { return BuildingManager::BuildingTeMap.contains(event); });
}

void BuildingWindow::SureCancelUpgrade() {
    BuildingManager::instance().CloseWhenDone(this);
    BuildingManager::instance().CancelBuild(now_unit.EventID);
}

void BuildingWindow::BuildFinish(uint32_t auto_id) {
    if (auto_id != now_unit.AutoID) return;
    InitialData(now_unit.Finished());
}

void OpenBuildSpeedUp(const BuildingStateInfo& building) {
    if (auto* window = AccelerateWin::OpenWindow()) {
        window->InitialData(building.BuildEndTime, building.BuildTotalTime, building.EventID,
                            TIME_EVENT::te_type_building);
    }
}

}  // namespace ostrevan
