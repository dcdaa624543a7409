#pragma once

#include "records/record.h"

namespace ostrevan {

// An army stands on two rows of three positions; row 0 is the front.
inline constexpr uint32_t kArmyColumns = 3;
inline constexpr uint32_t kArmyPositions = 2 * kArmyColumns;

// A stack of troops of one type and level.
struct ArmyUnit {
    uint32_t nExcelID1 = 0;
    uint32_t nLevel2 = 0;
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nExcelID1, nLevel2, nNum3);

    bool operator==(const ArmyUnit&) const = default;
};
static_assert(WireSize<ArmyUnit>() == 12);

// A stack on its position.
struct ArmyDeploy {
    uint32_t nRow1 = 0;
    uint32_t nCol2 = 0;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nRow1, nCol2, nExcelID3, nLevel4, nNum5);

    bool operator==(const ArmyDeploy&) const = default;
};
static_assert(WireSize<ArmyDeploy>() == 20);

}  // namespace ostrevan
