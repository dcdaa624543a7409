#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "records/item_records.h"
#include "tables/item_tables.h"

// What the columns of the item table mean.
namespace ostrevan {

// What using an item does.
enum class UseItemType : uint32_t {
    STATUS = 1,
    RESOURCE = 2,
    ACC = 3,
    CHEST = 4,
    RANDOMMOVE = 5,
    MOVECITY = 6,
    CHANGENAME = 7,
    MEDAL = 8,
    RANDOMCHEST = 9,
    ARMYCHEST = 10,
    EXP = 11,
    CHANGEHEAD = 13,
    MONSTER_EGG = 14,
};

// The tab of the bag and of the shop that lists an item.
enum class ItemType : int32_t { ACC = 1, RES = 2, BATTLE = 3, Chest = 4, EquipMaterial = 5, OTHER = 6 };

inline UseItemType UseOf(const ItemInfo& item) { return static_cast<UseItemType>(item.UseType); }
inline ItemType TabOf(const ItemInfo& item) { return static_cast<ItemType>(item.ShowType); }

namespace ItemExcelID {
inline constexpr uint32_t NORMAL_DRAGON_EGG = 40001;
inline constexpr uint32_t HIGH_DRAGON_EGG = 40002;
inline constexpr uint32_t NORMAL_PEGASUS_HORN = 41001;
inline constexpr uint32_t HIGH_PEGASUS_HORN = 41002;
}  // namespace ItemExcelID

// Above this quality, equipment gains little from being fed pieces of a lower grade.
inline constexpr uint32_t kTopOrdinaryQuality = 14;

struct ChestPrize {
    GoodsType type{};
    uint32_t id = 0;
    uint32_t count = 0;
    uint32_t weight = 0;  // its chance among the possible prizes
};

// A random chest gives all of the certain prizes and one of the possible ones.
struct RandomChest {
    std::vector<ChestPrize> certain;
    std::vector<ChestPrize> possible;
};

// "type*id*count*...,weight*type*id*count*...". Empty unless the text has exactly these two halves.
RandomChest ParseRandomChest(std::string_view text);

}  // namespace ostrevan
