/*
 * Describes equipment in the bag and on the lord, and the messages that list it, put it on and
 * fuse it. EquipUnit and CharEquip hold the same piece, the second with its slot added, and WornIn
 * and TakenOff convert between them. The lists are heads with a count, paired with the records
 * they count. A fusion names one worn piece and the pieces fed to it, and its reply gives the
 * level and experience reached.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

// The lord's slots. Records and tables hold them as plain numbers.
enum class EquipType : uint32_t { HELMET = 1, ARMOR = 2, BOOTS = 3, WEAPON = 4, NECKLACE = 5, RING = 6 };
// Slots are numbered from 1, so this is both their count and the highest number; an array of this
// size needs slot - 1 as its index.
inline constexpr uint32_t kEquipSlots = 6;

// A piece of equipment in the bag.
struct EquipUnit {
    uint64_t nEquipID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint32_t nExp4 = 0;  // gathered toward the next level
    WIRE_FIELDS(nEquipID1, nExcelID2, nLevel3, nExp4);
};
static_assert(WireSize<EquipUnit>() == 20);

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

// The values go in by position, and four of the five targets are uint32_t, so a changed field
// order in CharEquip could still compile. For example, {70, 501, 3, 40} put in slot 4 becomes {70,
// 4, 501, 3, 40}. The slot is taken as given, without a check against 1 to 6.
inline CharEquip WornIn(uint32_t slot, const EquipUnit& piece) {
    return {piece.nEquipID1, slot, piece.nExcelID2, piece.nLevel3, piece.nExp4};
}
// The slot is dropped and the rest is kept, so {70, 4, 501, 3, 40} goes back to {70, 501, 3, 40}.
inline EquipUnit TakenOff(const CharEquip& worn) { return {worn.nEquipID1, worn.nExcelID3, worn.nLevel4, worn.nExp5}; }

using CTS_GAMECMD_GET_EQUIPMENT_T = BareRequest<GAME_MSG::GAMECMD_GET_EQUIPMENT>;

struct STC_GAMECMD_GET_EQUIPMENT_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_EQUIPMENT_T>() == 8);
using EquipList = WireList<&STC_GAMECMD_GET_EQUIPMENT_T::nNum2, EquipUnit>;

// There is no result code here, just the count of pieces that come with it.
struct STC_GAMECMD_NEW_EQUIPMENT_T {
    int32_t nNum1 = 0;
    WIRE_FIELDS(nNum1);
};
static_assert(WireSize<STC_GAMECMD_NEW_EQUIPMENT_T>() == 4);
using NewEquipment = WireList<&STC_GAMECMD_NEW_EQUIPMENT_T::nNum1, EquipUnit>;

using CTS_GAMECMD_GET_CHAR_EQUIPMENT_T = BareRequest<GAME_MSG::GAMECMD_GET_CHAR_EQUIPMENT>;

struct STC_GAMECMD_GET_CHAR_EQUIPMENT_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_CHAR_EQUIPMENT_T>() == 8);
using CharEquipList = WireList<&STC_GAMECMD_GET_CHAR_EQUIPMENT_T::nNum2, CharEquip>;

struct CTS_GAMECMD_EQUIP_EQUIPMENT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_EQUIP_EQUIPMENT;
    uint64_t nEquipID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEquipID3);
};
static_assert(WireSize<CTS_GAMECMD_EQUIP_EQUIPMENT_T>() == 13);

// The reply does not repeat the equipment ID, so a caller that needs it must keep it from the
// request.
struct STC_GAMECMD_EQUIP_EQUIPMENT_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_EQUIP = -1, RST_PUTBACK_OLD_EQUIP = -10 };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_EQUIP_EQUIPMENT_T>() == 4);

struct CTS_GAMECMD_FUSE_EQUIPMENT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_FUSE_EQUIPMENT;
    uint64_t nEquipID3 = 0;             // the worn piece
    std::vector<uint64_t> EquipArray5;  // the pieces fed to it
    WIRE_FIELDS(nCmd1, nGameCmd2, nEquipID3, EquipArray5);
};
// 1 + 4 + 8 + 4 = 17: the array counts for four bytes, however many eight-byte IDs it holds.
static_assert(WireSize<CTS_GAMECMD_FUSE_EQUIPMENT_T>() == 17);

struct STC_GAMECMD_FUSE_EQUIPMENT_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        EQUIP_NOT_EXISTS = -1,
        FUSED_EQUIP_NOT_EXISTS = -2,
        EQUIP_TYPE_NOT_SAME = -3,
        EQUIP_CLASS_LOW = -4,
        EQUIP_LEVEL_MAX = -5,
    };
    enum_rst nRst1{};
    uint64_t nEquipID2 = 0;
    uint32_t nLevel3 = 0;
    uint32_t nExp4 = 0;
    std::vector<uint64_t> EquipArray6;
    WIRE_FIELDS(nRst1, nEquipID2, nLevel3, nExp4, EquipArray6);
};
static_assert(WireSize<STC_GAMECMD_FUSE_EQUIPMENT_T>() == 24);

}  // namespace ostrevan
