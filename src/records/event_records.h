/*
 * Carries the state of the server's events and the champions of one event. A client first gets a
 * list of ActivityStatus records, then can ask for champions with an nExcelID, which the reply
 * repeats so that the two can be matched. Both lists are a head with a signed count, followed by
 * that many records.
 */
#pragma once

#include "records/game_command.h"

// The calendar of the server's events.
namespace ostrevan {

struct ActivityStatus {
    enum class enum_rst : uint32_t {
        activity_status_none = 0,
        activity_status_start = 1,
        activity_status_wait_start = 2,
        activity_status_close = 3,
    };
    uint32_t nExcelID1 = 0;
    enum_rst nStatus2{};
    uint32_t nLeftTime3 = 0;  // to its end while it runs, to its start while it waits
    WIRE_FIELDS(nExcelID1, nStatus2, nLeftTime3);

    // Waiting and closed events both give false. Check this before using nLeftTime3, since the
    // same number counts to the end of a running event but to the start of a waiting one.
    bool IsRunning() const { return nStatus2 == enum_rst::activity_status_start; }
};
static_assert(WireSize<ActivityStatus>() == 12);

using CTS_GAMECMD_ACTIVITY_GET_STATUS_T = BareRequest<GAME_MSG::GAMECMD_ACTIVITY_GET_STATUS>;

struct STC_GAMECMD_ACTIVITY_GET_STATUS_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_ACTIVITY_GET_STATUS_T>() == 8);
using ActivityStatusList = WireList<&STC_GAMECMD_ACTIVITY_GET_STATUS_T::nNum2, ActivityStatus>;

struct ActivityChampion {
    uint64_t nAccountID1 = 0;
    FixedText<32> szName3;
    uint32_t nLevel4 = 0;
    WIRE_FIELDS(nAccountID1, szName3, nLevel4);
};
// 8 + 32 + 4 = 44, with the name at its full fixed width.
static_assert(WireSize<ActivityChampion>() == 44);

struct CTS_GAMECMD_ACTIVITY_GET_CHAMPION_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ACTIVITY_GET_CHAMPION;
    uint32_t nExcelID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3);
};
static_assert(WireSize<CTS_GAMECMD_ACTIVITY_GET_CHAMPION_T>() == 9);

struct STC_GAMECMD_ACTIVITY_GET_CHAMPION_T {
    int32_t nRst1 = 0;
    uint32_t nExcelID2 = 0;
    int32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_ACTIVITY_GET_CHAMPION_T>() == 12);
using ActivityChampionList = WireList<&STC_GAMECMD_ACTIVITY_GET_CHAMPION_T::nNum3, ActivityChampion>;

}  // namespace ostrevan
