#pragma once

#include <cstdint>

#include "records/building_records.h"

namespace ostrevan {

// A snapshot of one building, for windows and rows.
struct BuildingStateInfo {
    uint32_t ExcelID = 0;  // a BuildingSort
    uint32_t AutoID = 0;
    uint64_t EventID = 0;  // of its latest build
    uint32_t Level = 0;
    BuildingState BuildState = BuildingState::NORMAL;
    int64_t BuildEndTime = 0;
    int32_t BuildTotalTime = 0;

    bool IsRunning() const { return BuildState == BuildingState::BUILDING || BuildState == BuildingState::UPGRADING; }

    // As it will be when its next level stands.
    BuildingStateInfo Finished() const { return {ExcelID, AutoID, EventID, Level + 1}; }

    bool operator==(const BuildingStateInfo&) const = default;
};

// A running build, as its building needs it to count down.
struct TimeTeUnit {
    uint32_t ExcelID = 0;
    uint64_t EventID = 0;
    BuildingState BuildState = BuildingState::NORMAL;
    uint32_t TotalTime = 0;
    uint32_t LeftTime = 0;
};

}  // namespace ostrevan
