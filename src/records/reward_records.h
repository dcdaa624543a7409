#pragma once

#include "records/record.h"

namespace ostrevan {

// A stack of one item.
struct ItemUnit {
    uint32_t nExcelID1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nExcelID1, nNum2);

    bool operator==(const ItemUnit&) const = default;
};
static_assert(WireSize<ItemUnit>() == 8);

// The items that the code knows by name. They compare with the plain ids of records and tables.
namespace ItemExcelID {
inline constexpr uint32_t PROTECT_8_HOURS = 1101;
inline constexpr uint32_t PROTECT_1_DAY = 1102;
inline constexpr uint32_t PROTECT_3_DAY = 1103;
inline constexpr uint32_t LOCATE_MOVE_CITY = 6000;
inline constexpr uint32_t MODIFY_CHAR_NAME = 7000;
inline constexpr uint32_t MODIFY_GUILD_NAME = 7001;
inline constexpr uint32_t MODIFY_HEAD_ICON = 7002;
inline constexpr uint32_t MEDAL = 8000;
inline constexpr uint32_t ADD_COM = 8001;
inline constexpr uint32_t DRAW_POINT = 8005;
inline constexpr uint32_t VP_RESET = 8006;
inline constexpr uint32_t BT_RESET = 8007;
inline constexpr uint32_t CRYSTAL = 52000;
}  // namespace ItemExcelID

// The first four have the numbers of RESOURCE_TYPE.
enum class LOOT_TYPE : uint32_t {
    FOOD = 1,
    WOOD = 2,
    ORE = 3,
    GOLD = 4,
    DIAMOND = 5,
    ITEM = 6,
    EXP = 7,
    EQUIP = 8,
    CHAMPION_SCORE = 9,
    GRAIL = 10,
    DRAGON_MEDAL = 11,
    SUMMON_MEDAL = 12,
    DARK_MEDAL = 13,
    PROSPERITY = 14,
};

// One entry of a reward or of the loot of a battle.
struct LootUnit {
    LOOT_TYPE nType1{};
    uint32_t nExtData2 = 0;  // the id of an item or of equipment
    int32_t nNum3 = 0;
    WIRE_FIELDS(nType1, nExtData2, nNum3);

    bool operator==(const LootUnit&) const = default;
};
static_assert(WireSize<LootUnit>() == 12);

enum class LOTTERY_AWARD_TYPE : uint32_t { ITEM = 1, EQUIP = 2 };

// A prize of the lottery.
struct LotteryUnit {
    uint32_t nChanceType1 = 0;
    LOTTERY_AWARD_TYPE nAwardType2{};
    uint32_t nAwardID3 = 0;
    WIRE_FIELDS(nChanceType1, nAwardType2, nAwardID3);
};
static_assert(WireSize<LotteryUnit>() == 12);

}  // namespace ostrevan
