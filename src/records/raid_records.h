/*
 * Lays out the messages for event targets on the world map: their lists, their details, the
 * rankings at a target and the things spent on summoning or hatching. Control runs from a list to
 * a target: a TargetUnit row gives a position, a TargetRequest sends that position back, and the
 * reply is a detail head, in some events followed by the defenders. Events share these templates
 * and heads as long as their fields agree, and have a struct of their own where one differs.
 * Several heads have equal sizes but different fields, so the command decides how a reply is read.
 */
#pragma once

#include "records/combat_records.h"
#include "records/event_rank_records.h"
#include "records/page_records.h"
#include "records/reward_records.h"
#include "records/shared_types.h"

namespace ostrevan {

// The events whose targets stand on the world map. Scores and rank lists are in event_rank_records.h.

template <GAME_MSG Command>
struct TargetRequest {
    // Command sets the value of nGameCmd2 and has no effect on the layout. The size asserted for
    // the dragon summon alias, 1 + 4 + 4 + 4 = 13, therefore holds for every use of this template.
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4);
};

// Asks for a page of those who have scored at one target.
template <GAME_MSG Command>
struct TargetRankRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // With nPageSize6 at 10, page 0 asks for the first ten rows and page 2 for the 21st to the
    // 30th.
    uint32_t nPage5 = 0;  // from 0
    uint32_t nPageSize6 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4, nPage5, nPageSize6);
};

// A holy city, dragon, pegasus city or dark city in its event's list.
struct TargetUnit {
    FixedText<33> szName2;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    uint32_t nLevel5 = 0;
    uint32_t nArmyForce6 = 0;  // what is left
    // A bar showing what is left divides by this, so 0, its default, needs a check first. In 32
    // bits, nArmyForce6 * 100 overflows once the force passes 42949672, so widen it before
    // multiplying.
    uint32_t nTotalArmyForce7 = 0;
    WIRE_FIELDS(szName2, nPosX3, nPosY4, nLevel5, nArmyForce6, nTotalArmyForce7);
};
// 33 + 5 * 4 = 53. The odd width of the name puts nPosX3 at byte 33, so the numbers are unaligned
// on the wire and cannot be read by casting a pointer into the buffer.
static_assert(WireSize<TargetUnit>() == 53);

using TargetPage = WireList<&PageReply::nNum3, TargetUnit>;

// How the reply about one of them begins.
struct TargetDetail {
    // The base has no WIRE_FIELDS because each derived head lists these fields itself, ahead of
    // its own. A field added here must also go into the lists of GuardedDetail, CallBossCityDetail
    // and STC_GAMECMD_BLACK_KNIGHT_GET_CITY_T.
    int32_t nRst1 = 0;
    FixedText<33> szName3;
    uint32_t nPosX4 = 0;
    uint32_t nPosY5 = 0;
    uint32_t nLevel6 = 0;
    uint32_t nArmyForce7 = 0;
    uint32_t nTotalArmyForce8 = 0;
};

// It is read in two ways. GuardedCity takes nCombatArmyUnitNum9 as the number of units to read
// next, while the dragon's reply must be read as this head alone, or a count above 0 would send
// the reader past its end.
struct GuardedDetail : TargetDetail {
    uint32_t nCombatArmyUnitNum9 = 0;
    WIRE_FIELDS(nRst1, szName3, nPosX4, nPosY5, nLevel6, nArmyForce7, nTotalArmyForce8, nCombatArmyUnitNum9);
};
static_assert(WireSize<GuardedDetail>() == 61);

using GuardedCity = WireList<&GuardedDetail::nCombatArmyUnitNum9, CombatArmyUnit>;

// The head of a list that comes whole.
struct RaidListHead {
    // Unlike a page, it gives no total beyond its own rows. Four alliances, for example, come as 8
    // + 4 * 52 = 216 bytes.
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};

// Holy grail war.

using CTS_GAMECMD_CUP_WAR_GET_CITY_LIST_T = PageRequest<GAME_MSG::GAMECMD_CUP_WAR_GET_CITY_LIST>;
using CTS_GAMECMD_CUP_WAR_GET_CITY_T = TargetRequest<GAME_MSG::GAMECMD_CUP_WAR_GET_CITY>;

// Pegasus legend.

using CTS_GAMECMD_WORLD_MONSTER_GET_STATUS_T = BareRequest<GAME_MSG::GAMECMD_WORLD_MONSTER_GET_STATUS>;
using CTS_GAMECMD_WORLD_MONSTER_GET_CITY_LIST_T = PageRequest<GAME_MSG::GAMECMD_WORLD_MONSTER_GET_CITY_LIST>;
using CTS_GAMECMD_WORLD_MONSTER_GET_CITY_T = TargetRequest<GAME_MSG::GAMECMD_WORLD_MONSTER_GET_CITY>;

struct STC_GAMECMD_WORLD_MONSTER_GET_STATUS_T {
    int32_t nRst1 = 0;
    uint32_t nEndLeftTime2 = 0;
    WIRE_FIELDS(nRst1, nEndLeftTime2);
};

// Dragon tamer.

using CTS_GAMECMD_WORLD_BOSS_GET_CITY_LIST_T = PageRequest<GAME_MSG::GAMECMD_WORLD_BOSS_GET_CITY_LIST>;
using CTS_GAMECMD_WORLD_BOSS_GET_CITY_T = TargetRequest<GAME_MSG::GAMECMD_WORLD_BOSS_GET_CITY>;
using CTS_GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_MEMBER_T =
    TargetRequest<GAME_MSG::GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_MEMBER>;
using WorldBossCityDetail = GuardedDetail;  // no defenders follow, whatever it counts

struct CTS_GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    // A caller that leaves this alone sends 3, not 0 as with the other arguments.
    uint32_t nNum5 = 3;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPosX3, nPosY4, nNum5);
};
static_assert(WireSize<CTS_GAMECMD_WORLD_BOSS_CITY_GET_RANK_GUILD_T>() == 17);

struct WorldBossCityRankGuild {
    uint32_t nRank1 = 0;
    uint64_t nGuildID2 = 0;
    uint32_t nScore3 = 0;
    FixedText<32> szName5;
    uint32_t Bonus6 = 0;
    WIRE_FIELDS(nRank1, nGuildID2, nScore3, szName5, Bonus6);
};
static_assert(WireSize<WorldBossCityRankGuild>() == 52);

// These rows carry no rank, unlike the alliance rows above, so a displayed place has to come from
// the order or from the score.
struct WorldBossCityRankGuildMember {
    uint64_t nCharID1 = 0;
    uint32_t nScore2 = 0;
    FixedText<32> szName4;
    WIRE_FIELDS(nCharID1, nScore2, szName4);
};
static_assert(WireSize<WorldBossCityRankGuildMember>() == 44);

using DragonAllianceList = WireList<&RaidListHead::nNum2, WorldBossCityRankGuild>;
using DragonMemberList = WireList<&RaidListHead::nNum2, WorldBossCityRankGuildMember>;

// Eggs and horns.

struct CTS_GAMECMD_USE_ITEM_ARMY_WITH_COST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_ARMY_WITH_COST;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4);
};

struct STC_GAMECMD_USE_ITEM_ARMY_WITH_COST_T {
    // The two "not enough" codes concern different things: -10 the item being used, -12 the extra
    // items that its use costs. A message to the player should keep them apart.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        ITEM_NOT_EXIST = -1,
        ITEM_TYPE_ERR = -2,
        ITEM_CFG_ERR = -3,
        ITEM_NUM_NOT_ENOUGH = -10,
        ADD_ARMY_FAIL = -11,
        EXT_COST_ITEM_NUM_NOT_ENOUGH = -12,
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    // The request says nothing about the extra cost; the reply lists it in this many ItemUnit
    // rows.
    int32_t nExtCostItemUnitNum4 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, nExtCostItemUnitNum4);
};
static_assert(WireSize<STC_GAMECMD_USE_ITEM_ARMY_WITH_COST_T>() == 16);

using HatchReply = WireList<&STC_GAMECMD_USE_ITEM_ARMY_WITH_COST_T::nExtCostItemUnitNum4, ItemUnit>;

// Dragon summon.

using CTS_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T = BareRequest<GAME_MSG::GAMECMD_CALL_BOSS_GET_GUILD_STATUS>;
using CTS_GAMECMD_CALL_BOSS_GET_DONATION_RANK_T = BareRequest<GAME_MSG::GAMECMD_CALL_BOSS_GET_DONATION_RANK>;
using CTS_GAMECMD_CALL_BOSS_GET_CITY_T = TargetRequest<GAME_MSG::GAMECMD_CALL_BOSS_GET_CITY>;
using CTS_GAMECMD_CALL_BOSS_CITY_GET_RANK_PLAYER_T =
    TargetRankRequest<GAME_MSG::GAMECMD_CALL_BOSS_CITY_GET_RANK_PLAYER>;
static_assert(WireSize<CTS_GAMECMD_CALL_BOSS_GET_CITY_T>() == 13);
// The position request with two more fields: 13 + 4 + 4 = 21.
static_assert(WireSize<CTS_GAMECMD_CALL_BOSS_CITY_GET_RANK_PLAYER_T>() == 21);

struct STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T {
    // The donation reply numbers these two failures differently: there -1 is a closed event and -3
    // is having no guild. Compare with the enumerators of the right struct, never with bare
    // numbers.
    enum class enum_rst : int32_t { RST_OK = 0, NOT_IN_GUILD = -1, ACTIVITY_NOT_OPEN = -2 };
    enum_rst nRst1{};
    uint32_t nPosX2 = 0;
    uint32_t nPosY3 = 0;
    uint32_t nLevel4 = 0;
    uint32_t nArmyForce5 = 0;
    uint32_t nTotalArmyForce6 = 0;
    uint32_t nMaxResNum7 = 0;  // what fills the egg
    uint32_t nCurResNum8 = 0;
    uint8_t bIsBossGen9 = 0;
    WIRE_FIELDS(nRst1, nPosX2, nPosY3, nLevel4, nArmyForce5, nTotalArmyForce6, nMaxResNum7, nCurResNum8, bIsBossGen9);

    // Both tests are needed. With NOT_IN_GUILD the answer is false even if the flag is 1, and a
    // reply that was never filled in has result 0 but flag 0, so it is false too.
    bool HasDragon() const { return nRst1 == enum_rst::RST_OK && bIsBossGen9 == 1; }
};
static_assert(WireSize<STC_GAMECMD_CALL_BOSS_GET_GUILD_STATUS_T>() == 33);

struct CTS_GAMECMD_CALL_BOSS_DONATE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CALL_BOSS_DONATE;
    RESOURCE_TYPE nResType3{};
    uint32_t nResNum4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nResType3, nResNum4);
};
// 1 + 4 + 4 + 4 = 13, so the resource type travels as four bytes.
static_assert(WireSize<CTS_GAMECMD_CALL_BOSS_DONATE_T>() == 13);

struct STC_GAMECMD_CALL_BOSS_DONATE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        ACTIVITY_NOT_OPEN = -1,
        RES_TYPE_ERR = -2,
        NOT_IN_GUILD = -3,
        BOSS_NOT_DEAD = -4,
        NO_POSITION = -5,
        DONATION_FULL = -10,
        SUB_RES_FAIL = -11,
    };
    enum_rst nRst1{};
    // A donation can itself bring the dragon about, so the flag is sent here too and the client
    // need not ask for the status again to learn of it.
    uint8_t bIsBossGen2 = 0;
    uint32_t nScore3 = 0;
    // The current amount comes before the maximum here, while the status reply has the maximum
    // first. Copy the two by name, not by position.
    uint32_t nCurResNum4 = 0;
    uint32_t nMaxResNum5 = 0;
    WIRE_FIELDS(nRst1, bIsBossGen2, nScore3, nCurResNum4, nMaxResNum5);
};
static_assert(WireSize<STC_GAMECMD_CALL_BOSS_DONATE_T>() == 17);

// There is no rank field here either. The row has the same 48 bytes as BlackKnightRankStageDev but
// another order, so a mix-up of the two would not show in the size.
struct CallBossDonationRank {
    uint64_t nCharID1 = 0;
    uint32_t nLevel2 = 0;
    uint32_t nResNum3 = 0;
    FixedText<32> szName5;
    WIRE_FIELDS(nCharID1, nLevel2, nResNum3, szName5);
};
static_assert(WireSize<CallBossDonationRank>() == 48);

using DonorList = WireList<&RaidListHead::nNum2, CallBossDonationRank>;

struct CallBossCityDetail : TargetDetail {
    uint32_t nLeftScore9 = 0;           // the medals that it still yields
    uint32_t nCombatArmyUnitNum10 = 0;  // not used
    WIRE_FIELDS(nRst1, szName3, nPosX4, nPosY5, nLevel6, nArmyForce7, nTotalArmyForce8, nLeftScore9,
                nCombatArmyUnitNum10);
};
// It is as long as the dark city's head, 57 + 4 + 4 = 65, but the ninth field is a remainder of
// medals here and a ratio there. No WireList is made from it, as its unit count is not used.
static_assert(WireSize<CallBossCityDetail>() == 65);

// Dark knight.

using CTS_GAMECMD_BLACK_KNIGHT_GET_STATUS_T = BareRequest<GAME_MSG::GAMECMD_BLACK_KNIGHT_GET_STATUS>;
using CTS_GAMECMD_BLACK_KNIGHT_GET_CITY_LIST_T = PageRequest<GAME_MSG::GAMECMD_BLACK_KNIGHT_GET_CITY_LIST>;
using CTS_GAMECMD_BLACK_KNIGHT_GET_CITY_T = TargetRequest<GAME_MSG::GAMECMD_BLACK_KNIGHT_GET_CITY>;
using CTS_GAMECMD_BLACK_KNIGHT_GET_CASTLE_T = TargetRequest<GAME_MSG::GAMECMD_BLACK_KNIGHT_GET_CASTLE>;
using CTS_GAMECMD_BLACK_KNIGHT_CASTLE_GET_RANK_PLAYER_T =
    TargetRankRequest<GAME_MSG::GAMECMD_BLACK_KNIGHT_CASTLE_GET_RANK_PLAYER>;
using CTS_GAMECMD_BLACK_KNIGHT_GET_RANK_STAGE_DEV_T =
    TargetRankRequest<GAME_MSG::GAMECMD_BLACK_KNIGHT_GET_RANK_STAGE_DEV>;

struct STC_GAMECMD_BLACK_KNIGHT_GET_STATUS_T {
    int32_t nRst1 = 0;
    uint32_t nScore2 = 0;
    uint32_t nEndLeftTime3 = 0;
    uint32_t nCityNum4 = 0;
    uint32_t nLevel5 = 0;  // of the alliance's castle, as all that follows
    uint32_t nDev6 = 0;    // prosperity
    uint32_t nMaxDev7 = 0;
    uint32_t nTotalDev8 = 0;
    uint32_t nCastlePosX9 = 0;
    uint32_t nCastlePosY10 = 0;
    // This is a single byte with its own meaning and not a CastleStatus, which takes four bytes
    // and appears in the castle reply.
    uint8_t nStatus11 = 0;  // not 0 under siege
    uint32_t nCastleArmyLevel12 = 0;
    WIRE_FIELDS(nRst1, nScore2, nEndLeftTime3, nCityNum4, nLevel5, nDev6, nMaxDev7, nTotalDev8, nCastlePosX9,
                nCastlePosY10, nStatus11, nCastleArmyLevel12);
};
// Eleven four-byte fields and the one-byte status: 44 + 1 = 45.
static_assert(WireSize<STC_GAMECMD_BLACK_KNIGHT_GET_STATUS_T>() == 45);

// PageReply does not fit, because the ratio stands between the total and the row count.
// DarkCityPage reads nNum4 rows; nTotalNum2 must not be used for that.
struct STC_GAMECMD_BLACK_KNIGHT_GET_CITY_LIST_T {
    int32_t nRst1 = 0;
    uint32_t nTotalNum2 = 0;
    uint32_t nDevScoreRatio3 = 0;  // medals for each point of prosperity
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, nTotalNum2, nDevScoreRatio3, nNum4);
};

using DarkCityPage = WireList<&STC_GAMECMD_BLACK_KNIGHT_GET_CITY_LIST_T::nNum4, TargetUnit>;

struct STC_GAMECMD_BLACK_KNIGHT_GET_CITY_T : TargetDetail {
    // The same ratio as in the list, repeated so that the detail can be shown on its own: at 3, a
    // gain of 40 prosperity is worth 120 medals.
    uint32_t nDevScoreRatio9 = 0;
    uint32_t nCombatArmyUnitNum10 = 0;
    WIRE_FIELDS(nRst1, szName3, nPosX4, nPosY5, nLevel6, nArmyForce7, nTotalArmyForce8, nDevScoreRatio9,
                nCombatArmyUnitNum10);
};
static_assert(WireSize<STC_GAMECMD_BLACK_KNIGHT_GET_CITY_T>() == 65);

using DarkCity = WireList<&STC_GAMECMD_BLACK_KNIGHT_GET_CITY_T::nCombatArmyUnitNum10, CombatArmyUnit>;

// The type is fixed at 32 bits because nStatus9 is sent as this enum; a narrower one would shift
// the fields after it.
enum class CastleStatus : uint32_t { status_prepare = 0, status_ready = 1 };

// This cannot derive from TargetDetail, though the first seven fields have the same names: an
// alliance name takes 32 bytes, a target's 33.
struct STC_GAMECMD_BLACK_KNIGHT_GET_CASTLE_T {
    int32_t nRst1 = 0;
    FixedText<32> szName3;  // of its alliance
    uint32_t nPosX4 = 0;
    uint32_t nPosY5 = 0;
    uint32_t nLevel6 = 0;
    uint32_t nArmyForce7 = 0;  // of the dark knight
    uint32_t nTotalArmyForce8 = 0;
    CastleStatus nStatus9{};
    uint32_t nDev10 = 0;
    uint32_t nMaxDev11 = 0;
    uint32_t nCastleArmyLevel12 = 0;
    uint32_t nCombatArmyUnitNum13 = 0;
    WIRE_FIELDS(nRst1, szName3, nPosX4, nPosY5, nLevel6, nArmyForce7, nTotalArmyForce8, nStatus9, nDev10, nMaxDev11,
                nCastleArmyLevel12, nCombatArmyUnitNum13);
};
// 4 + 32 + 10 * 4 = 76, after which come the units counted by the last field.
static_assert(WireSize<STC_GAMECMD_BLACK_KNIGHT_GET_CASTLE_T>() == 76);

using AllianceCastle = WireList<&STC_GAMECMD_BLACK_KNIGHT_GET_CASTLE_T::nCombatArmyUnitNum13, CombatArmyUnit>;

// Here the rank is sent with the row, so a later page can show the right places without working
// them out from the page number.
struct BlackKnightRankStageDev {
    uint32_t nRank1 = 0;
    uint64_t nCharID2 = 0;
    uint32_t nStageDev3 = 0;
    FixedText<32> szName5;
    WIRE_FIELDS(nRank1, nCharID2, nStageDev3, szName5);
};
static_assert(WireSize<BlackKnightRankStageDev>() == 48);

using ProsperityPage = WireList<&PageReply::nNum3, BlackKnightRankStageDev>;

}  // namespace ostrevan
