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

// Puts all of the new pieces into the lord's bag, even beyond its room, and tells nobody: for replies that carry them.
// None for an unknown id. Whatever can be refused checks the room before it takes a price.
std::vector<EquipUnit> MakeEquipment(Lord& lord, uint32_t equipment, uint32_t count);
// How many more pieces his bag can take, less those promised.
uint32_t EquipmentRoom(Lord& lord);
bool HasRoomForEquipment(Lord& lord, uint32_t count = 1);
// Keeps room for pieces that are paid for now and made later; false, and nothing kept, when there is too little.
bool PromiseEquipment(Lord& lord, uint32_t count);
// Gives the room back, when the pieces are made or will not be.
void ReleaseEquipment(Lord& lord, uint32_t count);

}  // namespace ostrevan::realm
