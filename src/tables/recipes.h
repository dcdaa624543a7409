#pragma once

#include <cstdint>
#include <vector>

#include "records/reward_records.h"
#include "tables/city_tables.h"
#include "tables/item_tables.h"

namespace ostrevan {

// What one product of the workshop takes, whichever table it comes from.
struct Recipe {
    static Recipe Of(const WorkShopItem& row);
    static Recipe Of(const WorkShopCrystalItem& row, uint32_t workshop_level);
    static Recipe Of(const EquipMakeInfo& row, uint32_t workshop_level);

    int32_t SecondsFor(uint32_t count) const;

    uint32_t gold = 0;
    uint32_t medals = 0;
    std::vector<ItemUnit> materials;
    int64_t seconds = 0;
    float speed_bonus = 0;
};

}  // namespace ostrevan
