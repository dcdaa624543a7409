#pragma once

#include <cstdint>
#include <vector>

#include "realm/core/lord.h"
#include "records/equip_records.h"

namespace ostrevan::realm {

// A deed: an item has bought the lord this much more of a kingdom status.
struct StatusGranted {
    uint32_t status = 0;
    uint32_t seconds = 0;
};

// Puts new pieces into the lord's bag and tells nobody: for replies that carry them. None for an unknown id.
std::vector<EquipUnit> MakeEquipment(Lord& lord, uint32_t equipment, uint32_t count);
// Whether his bag can take another piece.
bool HasRoomForEquipment(Lord& lord);

}  // namespace ostrevan::realm
