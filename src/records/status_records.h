/*
 * Tells a player which timed statuses are in force, on him alone or on everybody. Two lists can be
 * asked for by request, and a third brings new statuses in the same units as the first, so one
 * reader serves both. A player's status has an event id to find it by, while one that holds for
 * all has only its excel id.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

namespace STATUS_DETAIL_TYPE {
// Plain numbers and not an enum class, so they compare with the numbers of records and tables
// without a cast.
inline constexpr uint32_t FOOD_STATUS = 1;
inline constexpr uint32_t WOOD_STATUS = 2;
inline constexpr uint32_t ORE_STATUS = 3;
inline constexpr uint32_t GOLD_STATUS = 4;
inline constexpr uint32_t PROTECTION = 5;
inline constexpr uint32_t ATK_BOOST = 7;
inline constexpr uint32_t DEF_BOOST = 8;
inline constexpr uint32_t MARCH_ACC = 9;
inline constexpr uint32_t COLLECT_ACC = 10;
inline constexpr uint32_t BUILDING_ACC = 11;
inline constexpr uint32_t TRAIN_ACC = 12;
inline constexpr uint32_t EXP_ACC = 13;
inline constexpr uint32_t BAN_CHAT = 1000;
inline constexpr uint32_t BAN_MAIL = 1001;
inline constexpr uint32_t BAN_GM_MAIL = 1002;
}  // namespace STATUS_DETAIL_TYPE

// A timed protection or boost. The manager keeps it with its end time in place of the seconds left.
struct StatusUnit {
    uint64_t nEventID1 = 0;
    uint32_t nExcelID2 = 0;
    // Counts from the moment of sending, so it goes stale unless it is turned into an end time on
    // arrival.
    uint32_t nLeftTime3 = 0;
    WIRE_FIELDS(nEventID1, nExcelID2, nLeftTime3);
};
static_assert(WireSize<StatusUnit>() == 16);

using CTS_GAMECMD_GET_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_STATUS>;

struct STC_GAMECMD_GET_STATUS_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_STATUS_T>() == 8);

using StatusList = WireList<&STC_GAMECMD_GET_STATUS_T::nNum2, StatusUnit>;

struct STC_GAMECMD_STATUS_TE_T {
    uint64_t nEventID1 = 0;
    uint32_t nExcelID2 = 0;
    WIRE_FIELDS(nEventID1, nExcelID2);
};
static_assert(WireSize<STC_GAMECMD_STATUS_TE_T>() == 12);

// With no result code in front, the count opens the record: two statuses make 4 + 2 * 16 = 36
// bytes.
struct STC_GAMECMD_NEW_STATUS_T {
    uint32_t nNum1 = 0;
    WIRE_FIELDS(nNum1);
};
static_assert(WireSize<STC_GAMECMD_NEW_STATUS_T>() == 4);

using NewStatuses = WireList<&STC_GAMECMD_NEW_STATUS_T::nNum1, StatusUnit>;

// A status that holds for every player.
struct SystemStatus {
    uint32_t nExcelID1 = 0;
    // Signed, unlike nLeftTime3 of StatusUnit, so comparing the two needs care below zero.
    int32_t nLeftTime2 = 0;
    WIRE_FIELDS(nExcelID1, nLeftTime2);
};
static_assert(WireSize<SystemStatus>() == 8);

using CTS_GAMECMD_GET_SYSTEM_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_SYSTEM_STATUS>;

struct STC_GAMECMD_GET_SYSTEM_STATUS_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_SYSTEM_STATUS_T>() == 8);

using SystemStatusList = WireList<&STC_GAMECMD_GET_SYSTEM_STATUS_T::nNum2, SystemStatus>;

}  // namespace ostrevan
