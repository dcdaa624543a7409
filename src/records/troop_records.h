/*
 * Lays out the wire records for the roster, healing, the barrack's queue and the storm altar. A
 * request opens with the command byte and a message id; a reply opens with a result in nRst1 and
 * then carries its details. Fields travel packed, in the order that WIRE_FIELDS gives, and the
 * static_asserts pin the sizes. A conscripted or upgraded batch either starts at once under an
 * event id or waits under a queue id. When a running batch is cancelled or finishes, the New
 * fields of that message announce the waiting batch that takes its place.
 */
#pragma once

#include "records/army_units.h"
#include "records/game_command.h"
#include "records/reward_records.h"

namespace ostrevan {

// The roster.

using HurtArmyUnit = ArmyUnit;

using CTS_GAMECMD_GET_ARMY_T = BareRequest<GAME_MSG::GAMECMD_GET_ARMY>;

// Followed by the healthy stacks, then the wounded ones.
struct STC_GAMECMD_GET_ARMY_T {
    int32_t nRst1 = 0;
    // The two counts split one run of trailing records. Healthy and wounded stacks share the
    // ArmyUnit type, so position alone tells them apart: with 5 and 2, records 0 to 4 are healthy
    // and 5 to 6 are wounded.
    int32_t nNum2 = 0;
    int32_t nHurtNum3 = 0;
    WIRE_FIELDS(nRst1, nNum2, nHurtNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_ARMY_T>() == 12);

using CTS_GAMECMD_UPLOAD_SHADOW_T = BareRequest<GAME_MSG::GAMECMD_UPLOAD_SHADOW>;

struct STC_GAMECMD_UPLOAD_SHADOW_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        ARMY_POS_EMPTY = -1,
        ARMY_POS_TOO_MANY = -2,
        ARMY_POS_ERR = -3,
        ARMY_FORCE_LOW = -4,
    };
    // Empty braces give 0, which is RST_OK, so a reply reads as success until a refusal sets this
    // field. The same holds for the other enum_rst members below.
    enum_rst nRst1{};
    uint32_t nNewForce2 = 0;  // of the best deployment
    uint32_t nNewTotalForce3 = 0;
    WIRE_FIELDS(nRst1, nNewForce2, nNewTotalForce3);
};
static_assert(WireSize<STC_GAMECMD_UPLOAD_SHADOW_T>() == 12);

// Packed size: 1 for the command byte, 4 for the message id, 12 for the three numbers and 1 for
// the flag make 18. A plain sizeof also counts alignment padding, so it is the wrong measure for a
// buffer.
struct CTS_GAMECMD_HEAL_ARMY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_HEAL_ARMY;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    uint32_t nNum5 = 0;
    uint8_t bUseDiamond6 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nLevel4, nNum5, bUseDiamond6);
};
static_assert(WireSize<CTS_GAMECMD_HEAL_ARMY_T>() == 18);

struct STC_GAMECMD_HEAL_ARMY_T {
    // Each reply numbers its refusals on its own. RST_HELD_TOO_MANY is -13 here, -5 for
    // conscription, -2 for direct conscription and -3 for direct upgrade, so a code must be read
    // against the enum of its own reply.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_HURT_ARMY = -10,
        RST_DIAMOND = -11,
        RST_GOLD = -12,
        RST_HELD_TOO_MANY = -13,
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint32_t nNum4 = 0;
    uint32_t nDiamond5 = 0;
    uint32_t nGold6 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nLevel3, nNum4, nDiamond5, nGold6);
};
static_assert(WireSize<STC_GAMECMD_HEAL_ARMY_T>() == 24);

// The barrack's queue.

enum class BatchKind : uint32_t { tarin_army = 1, upgrade_army = 2 };

struct ArmyTrainingUnit {
    uint64_t nEventID1 = 0;
    // The default 0 is neither tarin_army nor upgrade_army, so whoever fills the record has to set
    // the kind.
    BatchKind nType2{};
    // One field with two meanings: what is left while the record travels, the moment of ending
    // while it is kept. A kept record needs converting before it is sent; one with 60 left at time
    // 1000 is kept as 1060.
    uint32_t nLeftTime3 = 0;  // once stored: the end time
    uint32_t nTotalTime4 = 0;
    uint32_t nExcelID5 = 0;
    uint32_t nLevel6 = 0;  // that the batch produces
    uint32_t nNum7 = 0;
    WIRE_FIELDS(nEventID1, nType2, nLeftTime3, nTotalTime4, nExcelID5, nLevel6, nNum7);
};
static_assert(WireSize<ArmyTrainingUnit>() == 32);

// A waiting batch has neither an event id nor times, because its clock has not started. It gets
// them on entering training.
struct ArmyWaitUnit {
    uint32_t nID1 = 0;
    BatchKind nType2{};
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nID1, nType2, nExcelID3, nLevel4, nNum5);
};
static_assert(WireSize<ArmyWaitUnit>() == 20);

using CTS_GAMECMD_GET_TRAIN_ARMY_TE_T = BareRequest<GAME_MSG::GAMECMD_GET_TRAIN_ARMY_TE>;

// Followed by the batches in training, then the waiting ones.
struct STC_GAMECMD_GET_TRAIN_ARMY_TE_T {
    int32_t nRst1 = 0;
    // Records of two sizes follow, 32 bytes for a batch in training and 20 for a waiting one, so
    // this count is needed to find where the second run begins. With 2 in training, the waiting
    // ones start at byte 12 + 64 = 76.
    int32_t nTrainingNum2 = 0;
    int32_t nWaitNum3 = 0;
    WIRE_FIELDS(nRst1, nTrainingNum2, nWaitNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_TRAIN_ARMY_TE_T>() == 12);

struct CTS_GAMECMD_CONSCRIPT_ARMY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CONSCRIPT_ARMY;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nLevel4, nNum5);
};
static_assert(WireSize<CTS_GAMECMD_CONSCRIPT_ARMY_T>() == 17);

struct STC_GAMECMD_CONSCRIPT_ARMY_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_ARMY_LEVEL_ERR = -1,
        RST_BARRACK_LEVEL = -2,
        RST_SRC_ARMY_NUM = -3,
        RST_WAIT_QUEUE_FULL = -4,
        RST_HELD_TOO_MANY = -5,
        RST_RES = -10,
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint32_t nNum4 = 0;
    uint64_t nEventID5 = 0;  // 0 when the batch waits
    // Identifies a batch that waits, as nEventID5 does one that runs. The later cancel depends on
    // which applies: CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T takes an event id,
    // CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T a queue id.
    uint32_t nQueueID6 = 0;
    uint32_t nUseTime7 = 0;
    uint32_t nFood8 = 0;
    uint32_t nWood9 = 0;
    uint32_t nOre10 = 0;
    uint32_t nGold11 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nLevel3, nNum4, nEventID5, nQueueID6, nUseTime7, nFood8, nWood9, nOre10, nGold11);
};
static_assert(WireSize<STC_GAMECMD_CONSCRIPT_ARMY_T>() == 48);

// Field for field the same as the queued conscript request, down to the 17 bytes, so the message
// id alone tells the two apart.
struct CTS_GAMECMD_DIRECT_CONSCRIPT_ARMY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_DIRECT_CONSCRIPT_ARMY;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nLevel4, nNum5);
};
static_assert(WireSize<CTS_GAMECMD_DIRECT_CONSCRIPT_ARMY_T>() == 17);

// Has a diamond amount where the queued reply has time and resources, and no event or queue id, so
// there is nothing here to cancel later.
struct STC_GAMECMD_DIRECT_CONSCRIPT_ARMY_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_ARMY_NOT_EXISTS = -1,
        RST_HELD_TOO_MANY = -2,
        RST_DIAMOND = -10,
    };
    enum_rst nRst1{};
    uint32_t nDiamond2 = 0;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nRst1, nDiamond2, nExcelID3, nLevel4, nNum5);
};
static_assert(WireSize<STC_GAMECMD_DIRECT_CONSCRIPT_ARMY_T>() == 20);

struct CTS_GAMECMD_UPGRADE_ARMY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_UPGRADE_ARMY;
    uint32_t nExcelID3 = 0;
    uint32_t nFromLevel4 = 0;
    uint32_t nToLevel5 = 0;
    uint32_t nNum6 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nFromLevel4, nToLevel5, nNum6);
};
static_assert(WireSize<CTS_GAMECMD_UPGRADE_ARMY_T>() == 21);

struct STC_GAMECMD_UPGRADE_ARMY_T {
    // Borrows the conscript codes, so adding or renumbering one there changes this reply as well.
    STC_GAMECMD_CONSCRIPT_ARMY_T::enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nFromLevel3 = 0;
    uint32_t nToLevel4 = 0;
    uint32_t nNum5 = 0;
    // Starts at byte 20 on the wire, straight after five 4-byte fields. A compiler that aligns
    // 64-bit numbers to 8 places it at 24 in memory, so the struct cannot be sent as one raw
    // block.
    uint64_t nEventID6 = 0;  // 0 when the batch waits
    uint32_t nQueueID7 = 0;
    uint32_t nUseTime8 = 0;
    uint32_t nFood9 = 0;
    uint32_t nWood10 = 0;
    uint32_t nOre11 = 0;
    uint32_t nGold12 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nFromLevel3, nToLevel4, nNum5, nEventID6, nQueueID7, nUseTime8, nFood9, nWood10,
                nOre11, nGold12);
};
static_assert(WireSize<STC_GAMECMD_UPGRADE_ARMY_T>() == 52);

// Unlike the queued upgrade, this names no target level; the receiver has to work it out from the
// present one.
struct CTS_GAMECMD_DIRECT_UPGRADE_ARMY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_DIRECT_UPGRADE_ARMY;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;  // the present one
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nLevel4, nNum5);
};
static_assert(WireSize<CTS_GAMECMD_DIRECT_UPGRADE_ARMY_T>() == 17);

struct STC_GAMECMD_DIRECT_UPGRADE_ARMY_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_ARMY_NOT_EXISTS = -1,
        RST_SRC_AMRY_NOT_ENOUGH = -2,
        RST_HELD_TOO_MANY = -3,
        RST_DIAMOND = -10,
    };
    enum_rst nRst1{};
    uint32_t nDiamond2 = 0;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;  // the old one
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nRst1, nDiamond2, nExcelID3, nLevel4, nNum5);
};
static_assert(WireSize<STC_GAMECMD_DIRECT_UPGRADE_ARMY_T>() == 20);

struct CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_TE_TRAIN_ARMY;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_CANCEL_TE_TRAIN_ARMY_T>() == 13);

// The New fields name the waiting batch that takes the freed slot, if any.
struct STC_GAMECMD_CANCEL_TE_TRAIN_ARMY_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_EVENT = -1,
        // Takes its value from a shared constant, so that constant must stay distinct from 0 and
        // -1 for the three results to be told apart.
        RST_HELD_TOO_MANY = kReturnHeldTooMany,
    };
    enum_rst nRst1{};
    uint64_t nEventID2 = 0;
    BatchKind nType3{};
    uint32_t nExcelID4 = 0;
    uint32_t nLevel5 = 0;  // for an upgrade: the level at which the troops return
    uint32_t nNum6 = 0;
    // Left at their defaults, this and the fields after it are zero, and nNewType9 is then no
    // valid BatchKind. Check that a batch really started before using the others.
    uint64_t nNewEventID7 = 0;
    uint32_t nNewQueueID8 = 0;
    BatchKind nNewType9{};
    uint32_t nNewTime10 = 0;
    uint32_t nNewExcelID11 = 0;
    uint32_t nNewLevel12 = 0;
    uint32_t nNewNum13 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nType3, nExcelID4, nLevel5, nNum6, nNewEventID7, nNewQueueID8, nNewType9, nNewTime10,
                nNewExcelID11, nNewLevel12, nNewNum13);
};
static_assert(WireSize<STC_GAMECMD_CANCEL_TE_TRAIN_ARMY_T>() == 60);

struct CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_ARMY_WAIT_QUEUE;
    uint32_t nQueueID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nQueueID3);
};
static_assert(WireSize<CTS_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T>() == 9);

struct STC_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T {
    // A bare number, without named codes. The record also has no New fields: removing a waiting
    // batch frees no training slot, so nothing starts in its place.
    int32_t nRst1 = 0;
    uint32_t nQueueID2 = 0;
    BatchKind nType3{};
    uint32_t nExcelID4 = 0;
    uint32_t nLevel5 = 0;
    uint32_t nNum6 = 0;
    WIRE_FIELDS(nRst1, nQueueID2, nType3, nExcelID4, nLevel5, nNum6);
};
static_assert(WireSize<STC_GAMECMD_CANCEL_ARMY_WAIT_QUEUE_T>() == 24);

// Pushed when a batch is done. The New fields name the one that starts now, if any.
struct STC_GAMECMD_TRAIN_ARMY_TE_T {
    uint64_t nEventID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint32_t nNum4 = 0;
    // The New fields come in another order than in the cancel reply. There the event id leads and
    // the time precedes the unit; here both come last. One reader cannot serve both messages.
    uint32_t nNewQueueID5 = 0;
    BatchKind nNewType6{};
    uint32_t nNewExcelID7 = 0;
    uint32_t nNewLevel8 = 0;
    uint32_t nNewNum9 = 0;
    uint64_t nNewEventID10 = 0;
    uint32_t nNewTime11 = 0;
    WIRE_FIELDS(nEventID1, nExcelID2, nLevel3, nNum4, nNewQueueID5, nNewType6, nNewExcelID7, nNewLevel8, nNewNum9,
                nNewEventID10, nNewTime11);
};
static_assert(WireSize<STC_GAMECMD_TRAIN_ARMY_TE_T>() == 52);

// The storm altar. Its replies list the items that were spent.

struct CTS_GAMECMD_SPEC_ARMY_CONSCRIPT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_SPEC_ARMY_CONSCRIPT;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nLevel4, nNum5);
};
static_assert(WireSize<CTS_GAMECMD_SPEC_ARMY_CONSCRIPT_T>() == 17);

struct STC_GAMECMD_SPEC_ARMY_CONSCRIPT_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NUM_ZORO = -1,
        RST_CANNOT_CONSCRIPT = -2,
        RST_ADD_ARMY_FAIL = -10,
        RST_ITEM_NOT_ENOUGH = -11,
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint32_t nNum4 = 0;
    // Counts the ItemUnit records after the 20-byte header, not the pieces spent. SummonReply
    // binds it to that list.
    uint32_t nCostItemUnitNum5 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nLevel3, nNum4, nCostItemUnitNum5);
};
static_assert(WireSize<STC_GAMECMD_SPEC_ARMY_CONSCRIPT_T>() == 20);
using SummonReply = WireList<&STC_GAMECMD_SPEC_ARMY_CONSCRIPT_T::nCostItemUnitNum5, ItemUnit>;

// The target level is at byte 9 and the source at byte 13, the reverse of
// CTS_GAMECMD_UPGRADE_ARMY_T. Both records are 21 bytes of the same types, so neither the compiler
// nor the size check notices if the two levels are swapped.
struct CTS_GAMECMD_SPEC_ARMY_UPGRADE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_SPEC_ARMY_UPGRADE;
    uint32_t nExcelID3 = 0;
    uint32_t nLevel4 = 0;  // the target: here it comes first
    uint32_t nFromLevel5 = 0;
    uint32_t nNum6 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nLevel4, nFromLevel5, nNum6);
};
static_assert(WireSize<CTS_GAMECMD_SPEC_ARMY_UPGRADE_T>() == 21);

struct STC_GAMECMD_SPEC_ARMY_UPGRADE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NUM_ZORO = -1,
        RST_CANNOT_UPGRADE = -2,
        RST_FROM_ARMY_NOT_ENOUGH = -3,
        RST_ADD_ARMY_FAIL = -10,
        RST_ITEM_NOT_ENOUGH = -11,
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint32_t nFromLevel4 = 0;
    uint32_t nNum5 = 0;
    // Stays last, since the spent items follow directly after the header.
    uint32_t nCostItemUnitNum6 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nLevel3, nFromLevel4, nNum5, nCostItemUnitNum6);
};
static_assert(WireSize<STC_GAMECMD_SPEC_ARMY_UPGRADE_T>() == 24);
using SpecialUpgradeReply = WireList<&STC_GAMECMD_SPEC_ARMY_UPGRADE_T::nCostItemUnitNum6, ItemUnit>;

}  // namespace ostrevan
