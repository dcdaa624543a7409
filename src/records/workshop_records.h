/*
 * Carries three kinds of workshop job: items, equipment and diamonds. They share one course: a
 * make request is answered with an event id, the time and the items spent, a queue query restores
 * the state, and the job ends in a cancel or a finish record. Item jobs also have a waiting line,
 * so their messages carry queue ids and New fields for the job that moves up. Equipment and
 * diamonds have a single job each and answer BUSY instead of queueing.
 */
#pragma once

#include "records/game_command.h"
#include "records/reward_records.h"

namespace ostrevan {

// Item jobs. Several run at once, and more wait in a queue.

struct TEMakeItemUnit {
    // TEMakeEquipUnit is this same type, so a change here also alters the equipment job. In that
    // query the record follows even when idle, with this id at 0.
    uint64_t nEventID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint32_t nLeftTime4 = 0;
    uint32_t nTotalTime5 = 0;
    WIRE_FIELDS(nEventID1, nExcelID2, nNum3, nLeftTime4, nTotalTime5);
};
static_assert(WireSize<TEMakeItemUnit>() == 24);

// Half the size of a running job: without an event id or times, since its clock has not started.
// Once it starts, the New fields of a cancel or finish record supply them.
struct MakeItemWaitQueueUnit {
    uint32_t nQueueID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nQueueID1, nExcelID2, nNum3);
};
static_assert(WireSize<MakeItemWaitQueueUnit>() == 12);

struct CTS_GAMECMD_MAKE_ITEM_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_MAKE_ITEM;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4);
};
static_assert(WireSize<CTS_GAMECMD_MAKE_ITEM_T>() == 13);

struct STC_GAMECMD_MAKE_ITEM_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        CANNOT_MAKE = -1,
        RST_WAIT_QUEUE_FULL = -2,
        RST_HELD_TOO_MANY = -3,
        RES_NOT_ENOUGH = -10,
        ITEM_NOT_ENOUGH = -11
    };
    // The default is RST_OK, so a refusal must set this explicitly. Codes differ between the job
    // kinds: -2 is a full queue here but BUSY for equipment and diamonds.
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint64_t nEventID4 = 0;  // 0 when the job waits
    // The handle of a waiting job. Cancelling one takes this id, while cancelling a running job
    // takes nEventID4, so the client must know which of the two states it is in.
    uint32_t nQueueID5 = 0;
    uint32_t nTime6 = 0;
    uint32_t nFood7 = 0;
    uint32_t nWood8 = 0;
    uint32_t nOre9 = 0;
    uint32_t nGold10 = 0;
    // Number of ItemUnit records after the 48-byte header, listing the items spent. The four
    // resources have fixed fields above and are not in that list.
    uint32_t nCostItemUnitNum11 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, nEventID4, nQueueID5, nTime6, nFood7, nWood8, nOre9, nGold10,
                nCostItemUnitNum11);
};
static_assert(WireSize<STC_GAMECMD_MAKE_ITEM_T>() == 48);

using MakeItemReply = WireList<&STC_GAMECMD_MAKE_ITEM_T::nCostItemUnitNum11, ItemUnit>;

using CTS_GAMECMD_GET_MAKE_ITEM_QUEUE_T = BareRequest<GAME_MSG::GAMECMD_GET_MAKE_ITEM_QUEUE>;

// The running jobs follow, then the waiting ones.
struct STC_GAMECMD_GET_MAKE_ITEM_QUEUE_T {
    int32_t nRst1 = 0;
    // Running jobs take 24 bytes each and waiting ones 12, so both counts are needed to walk the
    // data. With 2 running and 3 waiting, the waiting run starts at 12 + 48 = 60 and ends at 96.
    uint32_t nTEUnitNum2 = 0;
    uint32_t nWaitUnitNum3 = 0;
    WIRE_FIELDS(nRst1, nTEUnitNum2, nWaitUnitNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_MAKE_ITEM_QUEUE_T>() == 12);

struct CTS_GAMECMD_CANCEL_TE_MAKE_ITEM_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_TE_MAKE_ITEM;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_CANCEL_TE_MAKE_ITEM_T>() == 13);

// The "new" fields tell of a waiting job that has started in its place.
struct STC_GAMECMD_CANCEL_TE_MAKE_ITEM_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NOT_EXIST = -1 };
    enum_rst nRst1{};
    uint64_t nEventID2 = 0;
    // Zero by default, like the fields after it, so a cancel that lets no job move up need not
    // fill them.
    uint64_t nNewEventID3 = 0;
    uint32_t nNewQueueID4 = 0;
    uint32_t nNewTime5 = 0;
    uint32_t nNewExcelID6 = 0;
    uint32_t nNewNum7 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nNewEventID3, nNewQueueID4, nNewTime5, nNewExcelID6, nNewNum7);
};
static_assert(WireSize<STC_GAMECMD_CANCEL_TE_MAKE_ITEM_T>() == 36);

struct CTS_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE;
    uint32_t nQueueID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nQueueID3);
};
static_assert(WireSize<CTS_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T>() == 9);

// Has no New fields: dropping a waiting job frees no running slot. Unlike the cancel of a running
// item job, it can be refused with RST_HELD_TOO_MANY.
struct STC_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NOT_EXIST = -1, RST_HELD_TOO_MANY = kReturnHeldTooMany };
    enum_rst nRst1{};
    uint32_t nQueueID2 = 0;
    WIRE_FIELDS(nRst1, nQueueID2);
};
static_assert(WireSize<STC_GAMECMD_CANCEL_MAKE_ITEM_WAIT_QUEUE_T>() == 8);

// Has no result code, so the finished job's id comes first. The layout is that of
// STC_GAMECMD_TRAIN_ARMY_TE_T without the levels and the batch kind, and the new event id and time
// come last, unlike in the cancel reply.
struct STC_GAMECMD_TE_MAKE_ITEM_T {
    uint64_t nEventID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint32_t nNewQueueID4 = 0;
    uint32_t nNewExcelID5 = 0;
    uint32_t nNewNum6 = 0;
    uint64_t nNewEventID7 = 0;
    uint32_t nNewTime8 = 0;
    WIRE_FIELDS(nEventID1, nExcelID2, nNum3, nNewQueueID4, nNewExcelID5, nNewNum6, nNewEventID7, nNewTime8);
};
static_assert(WireSize<STC_GAMECMD_TE_MAKE_ITEM_T>() == 40);

// The one equipment job.

using TEMakeEquipUnit = TEMakeItemUnit;

struct CTS_GAMECMD_MAKE_EQUIPMENT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_MAKE_EQUIPMENT;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4);
};
static_assert(WireSize<CTS_GAMECMD_MAKE_EQUIPMENT_T>() == 13);

// Close to the item reply but not interchangeable with it: there is no queue id, and the time
// comes after the resources instead of before them. That makes 44 bytes instead of 48.
struct STC_GAMECMD_MAKE_EQUIPMENT_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        CANNOT_MAKE = -1,
        BUSY = -2,
        NUM_CANNOT_0 = -3,
        RES_NOT_ENOUGH = -10,
        ITEM_NOT_ENOUGH = -11,
        EQUIP_FULL = -12  // the bag has no room for all of the pieces asked for
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    // With no waiting line, an accepted job runs at once, so this is the one handle needed to
    // cancel it.
    uint64_t nEventID4 = 0;
    uint32_t nFood5 = 0;
    uint32_t nWood6 = 0;
    uint32_t nOre7 = 0;
    uint32_t nGold8 = 0;
    uint32_t nTime9 = 0;
    uint32_t nCostItemUnitNum10 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, nEventID4, nFood5, nWood6, nOre7, nGold8, nTime9, nCostItemUnitNum10);
};
static_assert(WireSize<STC_GAMECMD_MAKE_EQUIPMENT_T>() == 44);

using MakeEquipmentReply = WireList<&STC_GAMECMD_MAKE_EQUIPMENT_T::nCostItemUnitNum10, ItemUnit>;

using CTS_GAMECMD_GET_MAKE_EQUIPMENT_QUEUE_T = BareRequest<GAME_MSG::GAMECMD_GET_MAKE_EQUIPMENT_QUEUE>;

using STC_GAMECMD_GET_MAKE_EQUIPMENT_QUEUE_T = BareReply;  // the job follows; its event id is 0 for none

struct CTS_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_TE_MAKE_EQUIPMENT;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T>() == 13);

// Also serves as the diamond cancel reply through an alias, so a field or code added for equipment
// reaches diamonds too. Nothing in it says which kind was cancelled; the message has to tell.
struct STC_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NOT_EXIST = -1 };
    enum_rst nRst1{};
    uint64_t nEventID2 = 0;
    WIRE_FIELDS(nRst1, nEventID2);
};
static_assert(WireSize<STC_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T>() == 12);

// No New fields, as no equipment job can be waiting to take the place.
struct STC_GAMECMD_TE_MAKE_EQUIPMENT_T {
    uint64_t nEventID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nEventID1, nExcelID2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_TE_MAKE_EQUIPMENT_T>() == 16);

// The one diamond job.

struct TEMakeDiamondUnit {
    // Differs from the item job in having no nExcelID, which makes it 20 bytes instead of 24. As
    // with equipment, 0 here means no job is running.
    uint64_t nEventID1 = 0;
    uint32_t nNum2 = 0;
    uint32_t nLeftTime3 = 0;
    uint32_t nTotalTime4 = 0;
    WIRE_FIELDS(nEventID1, nNum2, nLeftTime3, nTotalTime4);
};
static_assert(WireSize<TEMakeDiamondUnit>() == 20);

struct CTS_GAMECMD_MAKE_DIAMOND_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_MAKE_DIAMOND;
    // The amount is the whole order, as there is no kind to choose. Zero has its own refusal,
    // NUM_CANNOT_0.
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nNum3);
};
static_assert(WireSize<CTS_GAMECMD_MAKE_DIAMOND_T>() == 9);

struct STC_GAMECMD_MAKE_DIAMOND_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        CANNOT_MAKE = -1,
        BUSY = -2,
        NUM_CANNOT_0 = -3,
        DIAMONDS_HELD_TOO_MANY = -4,  // this realm's own: the wallet could not count them
        ITEM_NOT_ENOUGH = -11
    };
    enum_rst nRst1{};
    uint32_t nNum2 = 0;
    uint64_t nEventID3 = 0;
    uint32_t nTime4 = 0;
    // Counts the ItemUnit records that follow. Items are the only cost reported, so there are no
    // resource fields and no code for lacking resources.
    uint32_t nCostItemUnitNum5 = 0;
    WIRE_FIELDS(nRst1, nNum2, nEventID3, nTime4, nCostItemUnitNum5);
};
static_assert(WireSize<STC_GAMECMD_MAKE_DIAMOND_T>() == 24);

using MakeDiamondReply = WireList<&STC_GAMECMD_MAKE_DIAMOND_T::nCostItemUnitNum5, ItemUnit>;

using CTS_GAMECMD_GET_MAKE_DIAMOND_QUEUE_T = BareRequest<GAME_MSG::GAMECMD_GET_MAKE_DIAMOND_QUEUE>;

using STC_GAMECMD_GET_MAKE_DIAMOND_QUEUE_T = BareReply;  // likewise

struct CTS_GAMECMD_CANCEL_TE_MAKE_DIAMOND_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_TE_MAKE_DIAMOND;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_CANCEL_TE_MAKE_DIAMOND_T>() == 13);

using STC_GAMECMD_CANCEL_TE_MAKE_DIAMOND_T = STC_GAMECMD_CANCEL_TE_MAKE_EQUIPMENT_T;

// Only the job's id and the amount made, 8 + 4 = 12 bytes.
struct STC_GAMECMD_TE_MAKE_DIAMOND_T {
    uint64_t nEventID1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nEventID1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_TE_MAKE_DIAMOND_T>() == 12);

}  // namespace ostrevan
