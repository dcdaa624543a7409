#pragma once

#include "records/game_command.h"

// Every timed event with a score uses these records, each under command numbers of its own (tables/rank_events.h).
namespace ostrevan {

struct EventScoreRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2{};
    WIRE_FIELDS(nCmd1, nGameCmd2);
};

struct EventScoreReply {
    int32_t nRst1 = 0;
    uint32_t nScore2 = 0;
    uint32_t nEndLeftTime3 = 0;  // 0 while the event is not running
    WIRE_FIELDS(nRst1, nScore2, nEndLeftTime3);
};
static_assert(WireSize<EventScoreReply>() == 12);

struct EventRankRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2{};
    uint32_t nPage3 = 0;  // from 0
    uint32_t nPageSize4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPage3, nPageSize4);
};
static_assert(WireSize<EventRankRequest>() == 13);

struct EventRankHead {
    int32_t nRst1 = 0;
    uint32_t nTotalNum2 = 0;  // of the whole list
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, nTotalNum2, nNum3);
};
static_assert(WireSize<EventRankHead>() == 12);

// A lord's place, or an alliance's.
struct EventRankUnit {
    uint32_t nRank1 = 0;  // from 1
    uint64_t nID2 = 0;    // of the account or the alliance
    uint32_t nScore3 = 0;
    FixedText<32> szName5;
    FixedText<32> szSecondName7;  // the lord's alliance, or the alliance's leader
    WIRE_FIELDS(nRank1, nID2, nScore3, szName5, szSecondName7);
};
static_assert(WireSize<EventRankUnit>() == 80);

using EventRankPage = WireList<&EventRankHead::nNum3, EventRankUnit>;

}  // namespace ostrevan
