/*
 * Lays out what the two sides say about technologies: the levels, the researches that run or wait,
 * and the orders to start, cancel or finish one. A research goes by a 64-bit event id once it runs
 * and by a 32-bit queue id while it waits, and each kind has its own cancel request. When a
 * running one ends or is cancelled, the same record can name the waiting one that takes its place,
 * so it both closes a research and opens the next.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

// From 100 on each arm has a pair, attack on the even number and defence on the next: ARCHER_ATK
// is 102, ARCHER_DEF 103.
enum class TECH_TYPE : uint32_t {
    FOOD_TECH = 1,
    WOOD_TECH = 2,
    ORE_TECH = 3,
    GOLD_TECH = 4,
    STORAGE_TECH = 5,
    BUILD_ACC = 6,
    MARCH_ACC = 7,
    COLLECT_ACC = 8,
    SWORD_ATK = 100,
    SWORD_DEF = 101,
    ARCHER_ATK = 102,
    ARCHER_DEF = 103,
    CAVALRY_ATK = 104,
    CAVALRY_DEF = 105,
    CATAPULT_ATK = 106,
    CATAPULT_DEF = 107,
};

struct TechnologyUnit {
    uint32_t nExcelID1 = 0;
    uint32_t nLevel2 = 0;
    WIRE_FIELDS(nExcelID1, nLevel2);
};
static_assert(WireSize<TechnologyUnit>() == 8);

using CTS_GAMECMD_GET_TECHNOLOGY_T = BareRequest<GAME_MSG::GAMECMD_GET_TECHNOLOGY>;

struct STC_GAMECMD_GET_TECHNOLOGY_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_TECHNOLOGY_T>() == 8);

using TechnologyList = WireList<&STC_GAMECMD_GET_TECHNOLOGY_T::nNum2, TechnologyUnit>;

// In all research records the level is the one to be reached.
struct ResearchTimeEvent {
    uint64_t nEventID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint32_t nLeftTime4 = 0;
    // Left and total together give the progress: 30 left of 120 is three quarters done.
    uint32_t nTotalTime5 = 0;
    WIRE_FIELDS(nEventID1, nExcelID2, nLevel3, nLeftTime4, nTotalTime5);
};
static_assert(WireSize<ResearchTimeEvent>() == 24);

struct ResearchWaitUnit {
    uint32_t nID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    WIRE_FIELDS(nID1, nExcelID2, nLevel3);
};
static_assert(WireSize<ResearchWaitUnit>() == 12);

using CTS_GAMECMD_GET_RESEARCH_TE_T = BareRequest<GAME_MSG::GAMECMD_GET_RESEARCH_TE>;

// The running researches follow, then the waiting ones.
struct STC_GAMECMD_GET_RESEARCH_TE_T {
    int32_t nRst1 = 0;
    // Two lists follow one head, which WireList can't express, as it takes a single count. One
    // running and two waiting researches make 12 + 24 + 2 * 12 = 60 bytes, and the first list must
    // be read to its end before the waiting ones can be found.
    int32_t nResearchingNum2 = 0;
    int32_t nWaitNum3 = 0;
    WIRE_FIELDS(nRst1, nResearchingNum2, nWaitNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_RESEARCH_TE_T>() == 12);

struct CTS_GAMECMD_RESEARCH_T {
    uint8_t nCmd1 = kGameCommand;
    // The default is what makes the record this request; a sender fills in only the fields after
    // it.
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_RESEARCH;
    uint32_t nExcelID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3);
};
static_assert(WireSize<CTS_GAMECMD_RESEARCH_T>() == 9);

struct STC_GAMECMD_RESEARCH_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_TECH = -1,
        RST_UNIVERSITY_LEVEL = -2,
        RST_ALREADY_RESEARCH = -3,
        RST_WAIT_QUEUE_FULL = -10,
        RST_RES_NOT_ENOUGH = -20
    };
    enum_rst nRst1{};
    uint64_t nEventID2 = 0;  // 0 when it waits
    uint32_t nQueueID3 = 0;
    uint32_t nExcelID4 = 0;
    uint32_t nLevel5 = 0;
    uint32_t nTime6 = 0;
    uint32_t nFood7 = 0;
    uint32_t nWood8 = 0;
    uint32_t nOre9 = 0;
    uint32_t nGold10 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nQueueID3, nExcelID4, nLevel5, nTime6, nFood7, nWood8, nOre9, nGold10);
};
// 4 + 8 + 8 * 4: the event id starts at byte 4, so the wire image isn't the struct's memory image.
static_assert(WireSize<STC_GAMECMD_RESEARCH_T>() == 44);

// The "new" fields tell of a waiting research that has started in its place.
struct STC_GAMECMD_RESEARCH_TE_T {
    uint64_t nEventID1 = 0;
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint64_t nNewEventID4 = 0;
    uint32_t nNewQueueID5 = 0;
    uint32_t nNewTime6 = 0;
    uint32_t nNewExcelID7 = 0;
    uint32_t nNewLevel8 = 0;
    WIRE_FIELDS(nEventID1, nExcelID2, nLevel3, nNewEventID4, nNewQueueID5, nNewTime6, nNewExcelID7, nNewLevel8);
};
static_assert(WireSize<STC_GAMECMD_RESEARCH_TE_T>() == 40);

struct CTS_GAMECMD_CANCEL_TE_RESEARCH_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_TE_RESEARCH;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_CANCEL_TE_RESEARCH_T>() == 13);

struct STC_GAMECMD_CANCEL_TE_RESEARCH_T {
    int32_t nRst1 = 0;
    uint64_t nEventID2 = 0;
    // From here on the fields are those of STC_GAMECMD_RESEARCH_TE_T from nNewEventID4 on, in the
    // same order but one ordinal lower.
    uint64_t nNewEventID3 = 0;
    uint32_t nNewQueueID4 = 0;
    uint32_t nNewTime5 = 0;
    uint32_t nNewExcelID6 = 0;
    uint32_t nNewLevel7 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nNewEventID3, nNewQueueID4, nNewTime5, nNewExcelID6, nNewLevel7);
};
static_assert(WireSize<STC_GAMECMD_CANCEL_TE_RESEARCH_T>() == 36);

struct CTS_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE;
    // Only 32 bits wide, unlike an event id, so the two cancel requests can't stand in for each
    // other: 9 bytes here, 13 there.
    uint32_t nQueueID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nQueueID3);
};
static_assert(WireSize<CTS_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T>() == 9);

struct STC_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T {
    int32_t nRst1 = 0;
    uint32_t nQueueID2 = 0;
    WIRE_FIELDS(nRst1, nQueueID2);
};
static_assert(WireSize<STC_GAMECMD_CANCEL_RESEARCH_WAIT_QUEUE_T>() == 8);

struct CTS_GAMECMD_DIRECT_RESEARCH_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_DIRECT_RESEARCH;
    uint32_t nExcelID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3);
};
static_assert(WireSize<CTS_GAMECMD_DIRECT_RESEARCH_T>() == 9);

// The reply has no event id or time, so it gives nothing to wait for or to cancel.
struct STC_GAMECMD_DIRECT_RESEARCH_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_LACK_DIAMOND = -10 };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nLevel3 = 0;
    uint32_t nDiamond4 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nLevel3, nDiamond4);
};
static_assert(WireSize<STC_GAMECMD_DIRECT_RESEARCH_T>() == 16);

}  // namespace ostrevan
