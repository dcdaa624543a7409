/*
 * Keeps the state of one building in step with its level label, scaffolding and progress bar.
 * InitialTimeTe starts the works and their countdown, and EndWorks takes them down again, whether
 * the build finished or was cancelled.
 */
#include "city/buildings/building.h"

#include <algorithm>

#include "engine/clock.h"
#include "foundation/widgets/countdown_label.h"
#include "quests/newbie_quest_manager.h"

namespace ostrevan {
namespace {

constexpr std::string_view kCountdown = "Countdown";

}  // namespace

void Building::InitialBuilding(const BuildingUnit& unit) {
    // A finished build gets here too, because BuildFinish sets the state to NORMAL before it calls
    // this.
    if (!state_.IsRunning()) EndWorks(BuildingState::NORMAL);
    state_.Level = unit.nLevel3;
    state_.ExcelID = unit.nExcelID2;
    state_.AutoID = unit.nAutoID1;
    level_label->SetNumber(state_.Level);
    level_label->Show();
}

void Building::InitialTimeTe(const TimeTeUnit& build) {
    state_.ExcelID = build.ExcelID;
    state_.EventID = build.EventID;
    state_.BuildState = build.BuildState;
    state_.BuildEndTime = Clock::Now() + build.LeftTime;
    // The total is unsigned in the message but signed in the state, so larger values stop at
    // INT32_MAX instead of turning negative.
    state_.BuildTotalTime = static_cast<int32_t>(std::min<uint32_t>(build.TotalTime, INT32_MAX));
    scaffolding->Show();
    time_slider->Show();
    StartRoutine(kCountdown, CountDown(state_.BuildEndTime, [this](int32_t left) { ShowProgress(left); }));
}

void Building::ShowProgress(int32_t seconds_left) {
    // Without a total there is no ratio to form, so the bar is full. Otherwise 150 seconds left of
    // 600 give 450/600.
    if (state_.BuildTotalTime == 0) return time_slider->SetValue(1);
    time_slider->SetRatio(state_.BuildTotalTime - seconds_left, state_.BuildTotalTime);
}

void Building::BuildFinish(uint32_t excel_id) {
    state_.BuildState = BuildingState::NORMAL;
    InitialBuilding({state_.AutoID, excel_id, state_.Level + 1});
    NewbieQuestManager::instance().WhetherCompleteNowQuest();
}

void Building::CancelBuildRst(uint32_t) { EndWorks(BuildingState::NORMAL); }

void Building::EndWorks(BuildingState state) {
    state_.BuildState = state;
    StopRoutine(kCountdown);
    scaffolding->Hide();
    time_slider->Hide();
}

}  // namespace ostrevan
