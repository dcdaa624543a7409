/*
 * Lays out the messages for friends, friend applications, the black list and the wish trees that
 * lords water for each other. Requests about one lord share a template that carries the lord's ID,
 * while longer lists are asked for by page. List replies are a head whose count gives the number
 * of records that follow. Several replies repeat the ID from the request, so an answer can be
 * matched to the lord it concerns.
 */
#pragma once

#include "records/page_records.h"

namespace ostrevan {

struct FriendUnit {
    uint64_t nAccountID1 = 0;
    FixedText<32> szName3;
    uint32_t nLevel4 = 0;
    uint32_t nHeadID5 = 0;
    uint8_t bCanWater6 = 0;
    uint32_t nLastLoginTime7 = 0;  // seconds ago
    uint32_t nTotalArmyForce8 = 0;
    FixedText<32> szGuildName10;
    WIRE_FIELDS(nAccountID1, szName3, nLevel4, nHeadID5, bCanWater6, nLastLoginTime7, nTotalArmyForce8, szGuildName10);
};
// 8 + 32 + 4 + 4 + 1 + 4 + 4 + 32 = 89. The struct in memory is larger, because the single byte of
// bCanWater6 is padded before the next number, so the record must go through its wire fields and
// not be copied as a block.
static_assert(WireSize<FriendUnit>() == 89);

struct FriendApplyUnit {
    uint64_t nAccountID1 = 0;
    FixedText<32> szName3;
    uint32_t nLevel4 = 0;
    uint32_t nHeadID5 = 0;
    uint32_t nTotalArmyForce6 = 0;
    WIRE_FIELDS(nAccountID1, szName3, nLevel4, nHeadID5, nTotalArmyForce6);
};
static_assert(WireSize<FriendApplyUnit>() == 52);

// This is close to FriendUnit but has no bCanWater flag, which makes it 88 bytes instead of 89;
// the two cannot be read in place of each other.
struct BlackListUnit {
    uint64_t nAccountID1 = 0;
    FixedText<32> szName3;
    uint32_t nLevel4 = 0;
    uint32_t nHeadID5 = 0;
    uint32_t nLastLoginTimeToNowItv6 = 0;
    uint32_t nTotalArmyForce7 = 0;
    FixedText<32> szGuildName9;
    WIRE_FIELDS(nAccountID1, szName3, nLevel4, nHeadID5, nLastLoginTimeToNowItv6, nTotalArmyForce7, szGuildName9);
};
static_assert(WireSize<BlackListUnit>() == 88);

// Somebody has watered the player's tree.
struct WishTreeLog {
    uint64_t AccountID1 = 0;
    uint32_t nTime2 = 0;
    FixedText<32> szName4;
    FixedText<32> szGuildName6;
    uint8_t bCanWater7 = 0;
    WIRE_FIELDS(AccountID1, nTime2, szName4, szGuildName6, bCanWater7);
};
// 8 + 4 + 32 + 32 + 1 = 77, an odd size that no array of these structs in memory would have.
static_assert(WireSize<WishTreeLog>() == 77);

// A request about one other lord.
template <GAME_MSG Command>
struct FriendRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint64_t nObjID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nObjID3);
};

using CTS_GAMECMD_BLACK_LIST_ADD_T = FriendRequest<GAME_MSG::GAMECMD_BLACK_LIST_ADD>;
using CTS_GAMECMD_BLACK_LIST_DEL_T = FriendRequest<GAME_MSG::GAMECMD_BLACK_LIST_DEL>;
using CTS_GAMECMD_APPROVE_FRIEND_T = FriendRequest<GAME_MSG::GAMECMD_APPROVE_FRIEND>;
using CTS_GAMECMD_APPLY_FRIEND_T = FriendRequest<GAME_MSG::GAMECMD_APPLY_FRIEND>;
using CTS_GAMECMD_REFUSE_FRIEND_APPLY_T = FriendRequest<GAME_MSG::GAMECMD_REFUSE_FRIEND_APPLY>;
using CTS_GAMECMD_GET_OTHER_WISH_TREE_T = FriendRequest<GAME_MSG::GAMECMD_GET_OTHER_WISH_TREE>;
using CTS_GAMECMD_WATER_WISH_TREE_T = FriendRequest<GAME_MSG::GAMECMD_WATER_WISH_TREE>;
static_assert(WireSize<CTS_GAMECMD_APPLY_FRIEND_T>() == 13);

// The layout equals FriendRequest, 1 + 4 + 8 = 13 bytes, but the ID has another name, so generic
// code that uses nObjID3 does not compile with this type.
struct CTS_GAMECMD_DELETE_FRIEND_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_DELETE_FRIEND;
    uint64_t nFriendID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nFriendID3);
};
static_assert(WireSize<CTS_GAMECMD_DELETE_FRIEND_T>() == 13);

using CTS_GAMECMD_GET_FRIEND_APPLY_T = PageRequest<GAME_MSG::GAMECMD_GET_FRIEND_APPLY>;
using CTS_GAMECMD_GET_FRIEND_LIST_T = PageRequest<GAME_MSG::GAMECMD_GET_FRIEND_LIST>;
static_assert(WireSize<CTS_GAMECMD_GET_FRIEND_LIST_T>() == 13);

using CTS_GAMECMD_BLACK_LIST_GET_T = BareRequest<GAME_MSG::GAMECMD_BLACK_LIST_GET>;
using CTS_GAMECMD_BUY_FRIEND_LIST_T = BareRequest<GAME_MSG::GAMECMD_BUY_FRIEND_LIST>;
using CTS_GAMECMD_GET_WISH_TREE_T = BareRequest<GAME_MSG::GAMECMD_GET_WISH_TREE>;
using CTS_GAMECMD_FETCH_WISH_TREE_T = BareRequest<GAME_MSG::GAMECMD_FETCH_WISH_TREE>;
using CTS_GAMECMD_GET_WISH_TREE_LOG_T = BareRequest<GAME_MSG::GAMECMD_GET_WISH_TREE_LOG>;

// On success a BlackListUnit follows.
struct STC_GAMECMD_BLACK_LIST_ADD_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_OBJ_NOT_EXIST = -1, RST_ALREADY_EXIST = -2 };
    // Test this before reading on: with any code other than RST_OK there is no BlackListUnit after
    // these four bytes. The default is RST_OK, so a refusal must set its code.
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_BLACK_LIST_ADD_T>() == 4);

using STC_GAMECMD_BLACK_LIST_DEL_T = BareReply;

struct STC_GAMECMD_BLACK_LIST_GET_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_BLACK_LIST_GET_T>() == 8);

using BlackList = WireList<&STC_GAMECMD_BLACK_LIST_GET_T::nNum2, BlackListUnit>;

// TotalNum2 and nNum3 are separate counts. FriendApplyPage takes nNum3 as the length of its list,
// so using the total there would ask for more records than the page holds whenever the two differ.
struct STC_GAMECMD_GET_FRIEND_APPLY_T {
    int32_t nRst1 = 0;
    uint32_t TotalNum2 = 0;
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, TotalNum2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_FRIEND_APPLY_T>() == 12);

using FriendApplyPage = WireList<&STC_GAMECMD_GET_FRIEND_APPLY_T::nNum3, FriendApplyUnit>;

using STC_GAMECMD_GET_FRIEND_LIST_T = PageReply;
using FriendPage = WireList<&STC_GAMECMD_GET_FRIEND_LIST_T::nNum3, FriendUnit>;

struct STC_GAMECMD_APPLY_FRIEND_T {
    // The codes differ from those for approving: applying to yourself is -3 here, while in the
    // approve reply -3 is RST_PEER_FRIEND_MAX and RST_YOURSELF is -4.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_ALREADY_FRIEND = -1,
        RST_ALREADY_EVENT = -2,
        RST_YOURSELF = -3,
        RST_SELF_MAX_FRIEND = -4,
        RST_PEER_MAX_FRIEND = -5,
    };
    enum_rst nRst1{};
    uint64_t nObjID2 = 0;
    WIRE_FIELDS(nRst1, nObjID2);
};
static_assert(WireSize<STC_GAMECMD_APPLY_FRIEND_T>() == 12);

struct STC_GAMECMD_APPROVE_FRIEND_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_EVENT = -1,
        RST_MY_FRIEND_MAX = -2,
        RST_PEER_FRIEND_MAX = -3,
        RST_YOURSELF = -4,
    };
    enum_rst nRst1{};
    uint64_t AccountID2 = 0;
    WIRE_FIELDS(nRst1, AccountID2);
};
static_assert(WireSize<STC_GAMECMD_APPROVE_FRIEND_T>() == 12);

// The reply to deleting a friend is an alias of this type, so a change to the fields or codes here
// changes that reply too. There -1 also appears as RST_NO_EVENT.
struct STC_GAMECMD_REFUSE_FRIEND_APPLY_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_EVENT = -1 };
    enum_rst nRst1{};
    uint64_t nObjID2 = 0;
    WIRE_FIELDS(nRst1, nObjID2);
};
static_assert(WireSize<STC_GAMECMD_REFUSE_FRIEND_APPLY_T>() == 12);

using STC_GAMECMD_DELETE_FRIEND_T = STC_GAMECMD_REFUSE_FRIEND_APPLY_T;

struct STC_GAMECMD_BUY_FRIEND_LIST_T {
    // RST_PLACES_AT_MOST is this realm's own.
    enum class enum_rst : int32_t { RST_OK = 0, LACK_DIAMOND = -1, RST_PLACES_AT_MOST = -2 };
    enum_rst nRst1{};
    uint32_t nDiamond2 = 0;
    WIRE_FIELDS(nRst1, nDiamond2);
};
static_assert(WireSize<STC_GAMECMD_BUY_FRIEND_LIST_T>() == 8);

// The waterings after which a tree begins to ripen.
inline constexpr uint32_t kWishTreeWaterings = 8;

// Neither tree reply has a result.
struct STC_GAMECMD_GET_WISH_TREE_T {
    uint8_t bCanWater1 = 0;
    uint8_t bCanFetch2 = 0;
    uint32_t nWateredNum3 = 0;
    uint32_t nRipeLeftTime4 = 0;
    uint32_t nWaterLeftTime5 = 0;
    WIRE_FIELDS(bCanWater1, bCanFetch2, nWateredNum3, nRipeLeftTime4, nWaterLeftTime5);
};
// 1 + 1 + 4 + 4 + 4 = 14. The two flags are packed, so nWateredNum3 starts at byte 2 on the wire,
// while in memory it normally starts at byte 4.
static_assert(WireSize<STC_GAMECMD_GET_WISH_TREE_T>() == 14);

// The flags differ from the player's own tree: bRipe3 stands where that reply has bCanFetch2, and
// there is no time left until the next watering.
struct STC_GAMECMD_GET_OTHER_WISH_TREE_T {
    uint64_t nObjID1 = 0;
    uint8_t bCanWater2 = 0;
    uint8_t bRipe3 = 0;
    uint32_t nWateredNum4 = 0;
    uint32_t nRipeLeftTime5 = 0;
    FixedText<32> szName7;
    WIRE_FIELDS(nObjID1, bCanWater2, bRipe3, nWateredNum4, nRipeLeftTime5, szName7);
};
static_assert(WireSize<STC_GAMECMD_GET_OTHER_WISH_TREE_T>() == 50);

struct STC_GAMECMD_WATER_WISH_TREE_T {
    // A tree that is ripe and one that has begun to ripen are separate refusals, -1 and -2. A
    // caller that only wants to know whether the watering counted should compare with RST_OK.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        ALREADY_RIPE = -1,
        BEGIN_RIPEN = -2,
        WATER_IN_CD = -3,
        ALREADY_WATERED = -4,
    };
    enum_rst nRst1{};
    uint64_t nObjID2 = 0;
    WIRE_FIELDS(nRst1, nObjID2);
};
static_assert(WireSize<STC_GAMECMD_WATER_WISH_TREE_T>() == 12);

// nDiamond2 is on the wire even when the result is NOT_RIPE, so the reply is 4 + 4 = 8 bytes in
// both cases.
struct STC_GAMECMD_FETCH_WISH_TREE_T {
    enum class enum_rst : int32_t { RST_OK = 0, NOT_RIPE = -1 };
    enum_rst nRst1{};
    uint32_t nDiamond2 = 0;
    WIRE_FIELDS(nRst1, nDiamond2);
};
static_assert(WireSize<STC_GAMECMD_FETCH_WISH_TREE_T>() == 8);

// nNum2 is the count that WaterLog uses for its WishTreeLog records; with 0 the reply ends after
// these eight bytes.
struct STC_GAMECMD_GET_WISH_TREE_LOG_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_WISH_TREE_LOG_T>() == 8);

using WaterLog = WireList<&STC_GAMECMD_GET_WISH_TREE_LOG_T::nNum2, WishTreeLog>;

}  // namespace ostrevan
