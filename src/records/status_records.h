#pragma once

#include "records/record.h"

namespace ostrevan {

// A timed protection or boost. The manager keeps it with its end time in place of the seconds left.
struct StatusUnit {
    uint64_t nEventID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nLeftTime3 = 0;
    WIRE_FIELDS(nEventID1, nExcelID2, nLeftTime3);
};
static_assert(WireSize<StatusUnit>() == 16);

}  // namespace ostrevan
