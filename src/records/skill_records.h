#pragma once

#include <cstdint>

#include "records/record.h"

namespace ostrevan {

struct SkillUnit {
    uint32_t nExcelID1 = 0;
    uint32_t nLevel2 = 0;
    WIRE_FIELDS(nExcelID1, nLevel2);
};
static_assert(WireSize<SkillUnit>() == 8);

}  // namespace ostrevan
