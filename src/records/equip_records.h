#pragma once

#include <cstdint>

#include "records/record.h"

namespace ostrevan {

// A piece of equipment that the lord wears.
struct CharEquip {
    uint64_t nEquipID1 = 0;
    uint32_t nEquipType2 = 0;  // the slot
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    uint32_t nExp5 = 0;
    WIRE_FIELDS(nEquipID1, nEquipType2, nExcelID3, nLevel4, nExp5);
};
static_assert(WireSize<CharEquip>() == 24);

}  // namespace ostrevan
