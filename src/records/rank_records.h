/*
 * Lays out the rows of the rankings as they travel and ties them to the page that carries them. A
 * request alias fixes the command number, while the reply aliases are all the same PageReply, so
 * the reply's type can't tell which row follows. The reader must therefore choose the page list
 * that fits the ranking asked for; its rows stand behind the head and are counted by nNum3.
 */
#pragma once

#include "records/page_records.h"

namespace ostrevan {

struct RankArmyForceUnit {
    uint32_t nRank1 = 0;
    FixedText<32> szName3;
    FixedText<32> szGuildName5;
    uint32_t nLevel6 = 0;
    uint32_t nArmyForce7 = 0;
    uint64_t nAccountID8 = 0;
    WIRE_FIELDS(nRank1, szName3, szGuildName5, nLevel6, nArmyForce7, nAccountID8);
};
// 4 + 32 + 32 + 4 + 4 + 8: the fields lie without padding.
static_assert(WireSize<RankArmyForceUnit>() == 84);

// Byte for byte the shape of RankArmyForceUnit, so reading one as the other passes unnoticed, with
// stars shown as army force.
struct RankVictorPathStarUnit {
    uint32_t nRank1 = 0;
    FixedText<32> szName3;
    FixedText<32> szGuildName5;
    uint32_t nLevel6 = 0;
    uint32_t nStar7 = 0;
    uint64_t nAccountID8 = 0;
    WIRE_FIELDS(nRank1, szName3, szGuildName5, nLevel6, nStar7, nAccountID8);
};
static_assert(WireSize<RankVictorPathStarUnit>() == 84);

struct RankKilledArmyForceUnit {
    uint32_t nRank1 = 0;
    FixedText<32> szName3;
    FixedText<32> szGuildName5;
    uint32_t nLevel6 = 0;
    // Twice as wide as nArmyForce7 above, which makes this row 88 bytes and not 84.
    uint64_t nKilledArmyForce7 = 0;
    uint64_t nCharID8 = 0;
    WIRE_FIELDS(nRank1, szName3, szGuildName5, nLevel6, nKilledArmyForce7, nCharID8);
};
static_assert(WireSize<RankKilledArmyForceUnit>() == 88);

using CTS_GAMECMD_GET_RANK_TOTAL_ARMY_FORCE_T = PageRequest<GAME_MSG::GAMECMD_GET_RANK_TOTAL_ARMY_FORCE>;
using CTS_GAMECMD_GET_RANK_VICTOR_PATH_STAR_T = PageRequest<GAME_MSG::GAMECMD_GET_RANK_VICTOR_PATH_STAR>;
using CTS_GAMECMD_GET_RANK_ARMY_FORCE_T = PageRequest<GAME_MSG::GAMECMD_GET_RANK_ARMY_FORCE>;
using CTS_GAMECMD_GET_RANK_KILLED_FORCE_ALL_T = PageRequest<GAME_MSG::GAMECMD_GET_RANK_KILLED_FORCE_ALL>;
using CTS_GAMECMD_GET_RANK_KILLED_FORCE_THIS_WEEK_T = PageRequest<GAME_MSG::GAMECMD_GET_RANK_KILLED_FORCE_THIS_WEEK>;
using CTS_GAMECMD_GET_RANK_KILLED_FORCE_LAST_WEEK_T = PageRequest<GAME_MSG::GAMECMD_GET_RANK_KILLED_FORCE_LAST_WEEK>;

using STC_GAMECMD_GET_RANK_TOTAL_ARMY_FORCE_T = PageReply;
using STC_GAMECMD_GET_RANK_VICTOR_PATH_STAR_T = PageReply;
using STC_GAMECMD_GET_RANK_ARMY_FORCE_T = PageReply;
using STC_GAMECMD_GET_RANK_KILLED_FORCE_ALL_T = PageReply;
using STC_GAMECMD_GET_RANK_KILLED_FORCE_THIS_WEEK_T = PageReply;
using STC_GAMECMD_GET_RANK_KILLED_FORCE_LAST_WEEK_T = PageReply;

// The player's own place comes first; on a page of kills, only if he has one.
using ForceRankPage = WireList<&PageReply::nNum3, RankArmyForceUnit>;
using StarRankPage = WireList<&PageReply::nNum3, RankVictorPathStarUnit>;
using KillRankPage = WireList<&PageReply::nNum3, RankKilledArmyForceUnit>;

}  // namespace ostrevan
