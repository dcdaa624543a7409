/*
 * Lays out the records for the player's items: listing, gaining, losing, buying and using them,
 * changing a name or portrait, and the limited-time shop. A request opens with the command byte
 * and its GAME_MSG code, and its reply repeats the ids and counts, so a handler can work from the
 * reply alone. Lists are a header with a count, followed by that many units. The size assertions
 * add up the fields without padding, so adding or reordering a field changes what goes over the
 * wire.
 */
#pragma once

#include "records/game_command.h"
#include "records/reward_records.h"

namespace ostrevan {

using CTS_GAMECMD_GET_ITEM_T = BareRequest<GAME_MSG::GAMECMD_GET_ITEM>;

struct STC_GAMECMD_GET_ITEM_T {
    int32_t nRst1 = 0;
    // Signed, as in the list of deleted items, while the notice of new items counts with uint32_t.
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_ITEM_T>() == 8);
using ItemList = WireList<&STC_GAMECMD_GET_ITEM_T::nNum2, ItemUnit>;

struct STC_GAMECMD_NEW_ITEM_T {
    uint32_t nNum1 = 0;
    WIRE_FIELDS(nNum1);
};
static_assert(WireSize<STC_GAMECMD_NEW_ITEM_T>() == 4);
using NewItems = WireList<&STC_GAMECMD_NEW_ITEM_T::nNum1, ItemUnit>;

struct STC_GAMECMD_DEL_ITEM_T {
    int32_t nNum1 = 0;
    WIRE_FIELDS(nNum1);
};
static_assert(WireSize<STC_GAMECMD_DEL_ITEM_T>() == 4);
using DeletedItems = WireList<&STC_GAMECMD_DEL_ITEM_T::nNum1, ItemUnit>;

struct CTS_GAMECMD_BUY_ITEM_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_BUY_ITEM;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4);
};
static_assert(WireSize<CTS_GAMECMD_BUY_ITEM_T>() == 13);

// A diamond shortage is -10 here but -20 in UseItemResult, so the two must not share a check by
// number.
struct STC_GAMECMD_BUY_ITEM_T {
    enum class enum_rst : int32_t { RST_OK = 0, DIAMOND_NOT_ENOUGH = -10, RST_HELD_TOO_MANY = -11 };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint32_t nDiamond4 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, nDiamond4);
};
static_assert(WireSize<STC_GAMECMD_BUY_ITEM_T>() == 16);

// Using items. With bBuyFirst set, the server buys the item for diamonds and uses it in one step.

// The codes that the use replies share.
enum class UseItemResult : int32_t {
    RST_OK = 0,
    ITEM_NOT_EXIST = -1,
    ITEM_TYPE_ERR = -2,
    // Several names share a number: -3 is also ITEM_CFG_ERR, and -11 stands for a failed item,
    // army or experience. Only the reply that brought the code tells which is meant, and a switch
    // cannot hold two names of equal value as separate cases.
    NO_AVAIL_POS = -3,
    ITEM_CFG_ERR = -3,
    ITEM_NUM_NOT_ENOUGH = -10,
    ADD_ITEM_FAIL = -11,
    ADD_ARMY_FAIL = -11,
    ADD_EQUIP_FAIL = -12,
    ADD_EXP_FAIL = -11,  // this realm's own, for an experience item
    RST_LACK_DIAMOND = -20,
    RST_CITY_OCCUPIED = -99,
};

struct CTS_GAMECMD_USE_ITEM_STATUS_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_STATUS;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    // Sent as a single byte at the end, which makes the request 14 bytes: 1 + 4 + 4 + 4 + 1.
    uint8_t bBuyFirst5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4, bBuyFirst5);
};
static_assert(WireSize<CTS_GAMECMD_USE_ITEM_STATUS_T>() == 14);

struct STC_GAMECMD_USE_ITEM_STATUS_T {
    using enum_rst = UseItemResult;
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint8_t bBuyFirst4 = 0;
    uint32_t nDiamond5 = 0;
    // Since the units are left unread, the 21 bytes asserted below cover only the part before
    // them, and a reader must accept that more bytes follow.
    uint32_t nStatusUnitNum6 = 0;  // the units that follow are not read
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, bBuyFirst4, nDiamond5, nStatusUnitNum6);
};
static_assert(WireSize<STC_GAMECMD_USE_ITEM_STATUS_T>() == 21);

struct CTS_GAMECMD_USE_ITEM_RESOURCE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_RESOURCE;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    uint8_t bBuyFirst5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4, bBuyFirst5);
};
static_assert(WireSize<CTS_GAMECMD_USE_ITEM_RESOURCE_T>() == 14);

struct STC_GAMECMD_USE_ITEM_RESOURCE_T {
    using enum_rst = UseItemResult;
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint8_t bBuyFirst4 = 0;
    uint32_t nDiamond5 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, bBuyFirst4, nDiamond5);
};
static_assert(WireSize<STC_GAMECMD_USE_ITEM_RESOURCE_T>() == 17);

struct CTS_GAMECMD_USE_ITEM_EXP_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_EXP;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    uint8_t bBuyFirst5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4, bBuyFirst5);
};
static_assert(WireSize<CTS_GAMECMD_USE_ITEM_EXP_T>() == 14);

struct STC_GAMECMD_USE_ITEM_EXP_T {
    using enum_rst = UseItemResult;
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint8_t bBuyFirst4 = 0;
    uint32_t nDiamond5 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, bBuyFirst4, nDiamond5);
};
static_assert(WireSize<STC_GAMECMD_USE_ITEM_EXP_T>() == 17);

// Has no bBuyFirst, so it is 13 bytes where the requests above are 14. Buying and using in one
// step cannot be asked for here, nor for random boxes and armies.
struct CTS_GAMECMD_USE_ITEM_BOX_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_BOX;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4);
};
static_assert(WireSize<CTS_GAMECMD_USE_ITEM_BOX_T>() == 13);

struct STC_GAMECMD_USE_ITEM_BOX_T {
    using enum_rst = UseItemResult;
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint32_t nItemUnitNum4 = 0;  // the units that follow are not read
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, nItemUnitNum4);
};
static_assert(WireSize<STC_GAMECMD_USE_ITEM_BOX_T>() == 16);

struct CTS_GAMECMD_USE_ITEM_BOX_RAND_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_BOX_RAND;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4);
};
static_assert(WireSize<CTS_GAMECMD_USE_ITEM_BOX_RAND_T>() == 13);

struct STC_GAMECMD_USE_ITEM_BOX_RAND_T {
    using enum_rst = UseItemResult;
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    uint32_t nItemUnitNum4 = 0;  // the units that follow are not read
    // A second count for one header. Anyone who starts to read the contents has to deal with items
    // and equipment as separate lists.
    uint32_t nEquipUnitNum5 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3, nItemUnitNum4, nEquipUnitNum5);
};
static_assert(WireSize<STC_GAMECMD_USE_ITEM_BOX_RAND_T>() == 20);

struct CTS_GAMECMD_USE_ITEM_ARMY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_ARMY;
    uint32_t nExcelID3 = 0;
    uint32_t nNum4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nNum4);
};
static_assert(WireSize<CTS_GAMECMD_USE_ITEM_ARMY_T>() == 13);

struct STC_GAMECMD_USE_ITEM_ARMY_T {
    using enum_rst = UseItemResult;
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_USE_ITEM_ARMY_T>() == 12);

// Takes a target position instead of a count, so one request uses one item.
struct CTS_GAMECMD_USE_ITEM_MOVE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_MOVE;
    uint32_t nExcelID3 = 0;
    uint32_t nPosX4 = 0;
    uint32_t nPosY5 = 0;
    uint8_t bBuyFirst6 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nPosX4, nPosY5, bBuyFirst6);
};
static_assert(WireSize<CTS_GAMECMD_USE_ITEM_MOVE_T>() == 18);

struct STC_GAMECMD_USE_ITEM_MOVE_T {
    using enum_rst = UseItemResult;
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    uint8_t bBuyFirst5 = 0;
    uint32_t nDiamond6 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nPosX3, nPosY4, bBuyFirst5, nDiamond6);
};
static_assert(WireSize<STC_GAMECMD_USE_ITEM_MOVE_T>() == 21);

struct CTS_GAMECMD_USE_ITEM_MOVE_RAND_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_ITEM_MOVE_RAND;
    uint32_t nExcelID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3);
};
static_assert(WireSize<CTS_GAMECMD_USE_ITEM_MOVE_RAND_T>() == 9);

// The request names only the item, so this reply is where the client learns the position that was
// picked.
struct STC_GAMECMD_USE_ITEM_MOVE_RAND_T {
    using enum_rst = UseItemResult;
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint32_t nPosX3 = 0;
    uint32_t nPosY4 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, nPosX3, nPosY4);
};
static_assert(WireSize<STC_GAMECMD_USE_ITEM_MOVE_RAND_T>() == 16);

enum class NameType : uint32_t { type_char_name = 1, type_guild_name = 2 };

struct CTS_GAMECMD_CHANGE_NAME_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CHANGE_NAME;
    // Decides which name changes, the lord's or the alliance's. It starts as 0, which is neither,
    // so it must be set.
    NameType nType3{};
    FixedText<32> szName5;
    WIRE_FIELDS(nCmd1, nGameCmd2, nType3, szName5);
};
static_assert(WireSize<CTS_GAMECMD_CHANGE_NAME_T>() == 41);

struct STC_GAMECMD_CHANGE_NAME_T {
    // The kind of name decides which codes apply: -10 is for a lord's name already taken, -20 and
    // -21 are for an alliance's. The checks on the item and on the name itself stand apart from
    // both.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        ITEM_ERR = -1,
        ITEM_NOT_ENOUGH = -2,
        CHAR_NAME_EXIST = -10,
        NOT_GUILD_LEADER = -20,
        GUILD_NAME_EXIST = -21,
        NAME_INVALID = -1000,
    };
    enum_rst nRst1{};
    NameType nType2{};
    FixedText<32> szName4;
    // The request names no item, so this id is how the client learns which one the change
    // concerned.
    uint32_t nItemExcelID5 = 0;
    WIRE_FIELDS(nRst1, nType2, szName4, nItemExcelID5);
};
static_assert(WireSize<STC_GAMECMD_CHANGE_NAME_T>() == 44);

struct CTS_GAMECMD_CHANGE_HEAD_ID_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CHANGE_HEAD_ID;
    uint32_t nExcelID3 = 0;
    uint32_t nHeadID4 = 0;
    uint8_t bBuyFirst5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nExcelID3, nHeadID4, bBuyFirst5);
};
static_assert(WireSize<CTS_GAMECMD_CHANGE_HEAD_ID_T>() == 14);

struct STC_GAMECMD_CHANGE_HEAD_ID_T {
    // Two codes speak of too few items, -2 and -10. A handler that explains the shortage has to
    // cover both.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        ITEM_ERR = -1,
        ITEM_NOT_ENOUGH = -2,
        ITEM_NUM_NOT_ENOUGH = -10,
        CHANGE_FAIL = -11,
        BUY_FAIL = -20,
    };
    enum_rst nRst1{};
    uint32_t nExcelID2 = 0;
    uint8_t bBuyFirst3 = 0;
    uint32_t nDiamond4 = 0;
    // Comes last here, but before bBuyFirst5 in the request. The two layouts cannot stand in for
    // each other.
    uint32_t nHeadID5 = 0;
    WIRE_FIELDS(nRst1, nExcelID2, bBuyFirst3, nDiamond4, nHeadID5);
};
static_assert(WireSize<STC_GAMECMD_CHANGE_HEAD_ID_T>() == 17);

// The limited-time shop.

// What an offer or a prize is. Items and equipment number their ids apart.
enum class GoodsType : uint32_t { kItem = 1, kEquipment = 2 };

struct TimedStoreUnit {
    // Only the type and nExcelID2 together identify an offer: item 5 and equipment 5 are different
    // goods. A lookup by id alone can find the wrong one.
    GoodsType nType1{};
    uint32_t nExcelID2 = 0;
    uint32_t nLeftNum3 = 0;
    uint32_t nMaxNum4 = 0;
    uint32_t nBoughtNum5 = 0;  // by this player
    // Test for 0 before subtracting. With a limit of 5 and 3 bought, 2 more are allowed; with no
    // limit, 0 - 3 in unsigned numbers would wrap to 4,294,967,293. nLeftNum3 is a separate bound.
    uint32_t nLimitNum6 = 0;   // for each player; 0 for none
    // One field holds two meanings in turn, so convert it just once, on arrival. After that it is
    // no longer a number of seconds left.
    uint32_t nLeftTime7 = 0;   // seconds on the wire; the client keeps the end time here
    uint32_t Price8 = 0;
    uint8_t Flag9 = 0;  // 1 to be shown in the city's marquee
    WIRE_FIELDS(nType1, nExcelID2, nLeftNum3, nMaxNum4, nBoughtNum5, nLimitNum6, nLeftTime7, Price8, Flag9);
};
static_assert(WireSize<TimedStoreUnit>() == 33);

using CTS_GAMECMD_GET_TIMED_STORE_T = BareRequest<GAME_MSG::GAMECMD_GET_TIMED_STORE>;

struct STC_GAMECMD_GET_TIMED_STORE_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_TIMED_STORE_T>() == 8);
using TimedStoreList = WireList<&STC_GAMECMD_GET_TIMED_STORE_T::nNum2, TimedStoreUnit>;

struct CTS_GAMECMD_BUY_IN_TIMED_STORE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_BUY_IN_TIMED_STORE;
    GoodsType nType3{};
    uint32_t nExcelID4 = 0;
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nType3, nExcelID4, nNum5);
};
static_assert(WireSize<CTS_GAMECMD_BUY_IN_TIMED_STORE_T>() == 17);

struct STC_GAMECMD_BUY_IN_TIMED_STORE_T {
    // LEFT_NUM_NOT_ENOUGH concerns the stock in nLeftNum3, REACH_BUY_LIMIT the player's own
    // nLimitNum6.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        NOT_IN_STORE = -1,
        LEFT_NUM_NOT_ENOUGH = -2,
        REACH_BUY_LIMIT = -3,
        DIAMOND_NOT_ENOUGH = -10,
        ADD_ITEM_ERR = -20,
        ADD_EQUIP_ERR = -21,
        TYPE_ERR = -100,
    };
    enum_rst nRst1{};
    uint32_t nDiamond2 = 0;
    GoodsType nType3{};
    uint32_t nExcelID4 = 0;
    // On success, this amount lets a kept offer be brought up to date: buying 2 turns 10 left and
    // 3 bought into 8 left and 5 bought.
    uint32_t nNum5 = 0;
    WIRE_FIELDS(nRst1, nDiamond2, nType3, nExcelID4, nNum5);
};
static_assert(WireSize<STC_GAMECMD_BUY_IN_TIMED_STORE_T>() == 20);

}  // namespace ostrevan
