/*
 * Lays out the messages by which the client lists quests, claims their rewards and hears of those
 * newly finished. The lord's, building and daily lists are each a head whose last field counts the
 * rows, joined to the row type by WireList. The finished notices share one head that holds nothing
 * but a count, so the message id has to choose the row type. Daily quests have the most steps:
 * they can be accepted, refreshed, reset, abandoned, finished directly or claimed. Result codes
 * belong to their own reply, and one number can mean different things in two of them.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

// NULL_ gives a name to the value that empty braces produce. The underscore is needed because NULL
// is a standard macro.
enum class QUEST_TYPE : uint32_t { NULL_ = 0, CHAR = 1, BUILD = 2, DAILY = 3 };

// The lord's quests.

struct CharQuest {
    uint32_t nType1 = 0;
    uint32_t nVal2 = 0;
    uint32_t nExtVal3 = 0;
    uint8_t bFinished4 = 0;
    WIRE_FIELDS(nType1, nVal2, nExtVal3, bFinished4);
};
static_assert(WireSize<CharQuest>() == 13);

using CTS_GAMECMD_GET_CHAR_QUEST_T = BareRequest<GAME_MSG::GAMECMD_GET_CHAR_QUEST>;

// CanFetch2 speaks for the reply as a whole, while bFinished4 in each row speaks for that quest
// alone.
struct STC_GAMECMD_GET_CHAR_QUEST_T {
    int32_t nRst1 = 0;
    uint8_t CanFetch2 = 0;
    int32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, CanFetch2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_CHAR_QUEST_T>() == 9);

using CharQuests = WireList<&STC_GAMECMD_GET_CHAR_QUEST_T::nNum3, CharQuest>;

struct CTS_GAMECMD_FINISH_CHAR_QUEST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_FINISH_CHAR_QUEST;
    uint32_t nType3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nType3);
};
static_assert(WireSize<CTS_GAMECMD_FINISH_CHAR_QUEST_T>() == 9);

// Building quests use this same type under a second name. The compiler cannot tell the two replies
// apart, so overloads for both would clash, and the message id must pick the handler.
struct STC_GAMECMD_FINISH_CHAR_QUEST_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_FINISH = -1,
        RST_ADD_ITEM_FAIL = -2,
        RST_UPDATE_QUEST_FAIL = -10
    };
    enum_rst nRst1{};
    uint32_t nType2 = 0;
    WIRE_FIELDS(nRst1, nType2);
};
static_assert(WireSize<STC_GAMECMD_FINISH_CHAR_QUEST_T>() == 8);

// A CharQuest without its flag, 13 - 1 = 12 bytes: a row in this notice is finished by the very
// fact of being here.
struct FinishedCharQuest {
    uint32_t nType1 = 0;
    uint32_t nVal2 = 0;
    uint32_t nExtVal3 = 0;
    WIRE_FIELDS(nType1, nVal2, nExtVal3);
};
static_assert(WireSize<FinishedCharQuest>() == 12);

// The head of all three notices of finished quests.
struct STC_GAMECMD_NEW_FINISHED_CHAR_QUEST_T {
    // Unlike the replies to the list requests, a notice opens with the count and has no result
    // before it.
    uint32_t nNum1 = 0;
    WIRE_FIELDS(nNum1);
};
// The length cannot show which notice has come. After these 4 bytes, two of the lord's quests, two
// daily quests or three building quests all make 24 more, 28 in total.
static_assert(WireSize<STC_GAMECMD_NEW_FINISHED_CHAR_QUEST_T>() == 4);

using FinishedCharQuests = WireList<&STC_GAMECMD_NEW_FINISHED_CHAR_QUEST_T::nNum1, FinishedCharQuest>;

// Building quests.

struct BuildingQuest {
    uint32_t nBuildingID1 = 0;
    uint32_t nVal2 = 0;
    uint8_t bFinished3 = 0;
    WIRE_FIELDS(nBuildingID1, nVal2, bFinished3);
};
static_assert(WireSize<BuildingQuest>() == 9);

using CTS_GAMECMD_GET_BUILDING_QUEST_T = BareRequest<GAME_MSG::GAMECMD_GET_BUILDING_QUEST>;

// This head matches the lord's in both layout and size, so reading one as the other would pass
// unnoticed until the rows, which take 9 bytes here and 13 there.
struct STC_GAMECMD_GET_BUILDING_QUEST_T {
    int32_t nRst1 = 0;
    uint8_t bCanFetch2 = 0;
    int32_t nNum3 = 0;
    WIRE_FIELDS(nRst1, bCanFetch2, nNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_BUILDING_QUEST_T>() == 9);

using BuildingQuests = WireList<&STC_GAMECMD_GET_BUILDING_QUEST_T::nNum3, BuildingQuest>;

// The building id is the only key sent, so a claim can mean no more than one quest for a building.
struct CTS_GAMECMD_FINISH_BUILDING_QUEST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_FINISH_BUILDING_QUEST;
    uint32_t nBuildingID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nBuildingID3);
};
static_assert(WireSize<CTS_GAMECMD_FINISH_BUILDING_QUEST_T>() == 9);

using STC_GAMECMD_FINISH_BUILDING_QUEST_T = STC_GAMECMD_FINISH_CHAR_QUEST_T;

struct FinishedBuildingQuest {
    uint32_t nBuildingID1 = 0;
    uint32_t nVal2 = 0;
    WIRE_FIELDS(nBuildingID1, nVal2);
};
static_assert(WireSize<FinishedBuildingQuest>() == 8);

using FinishedBuildingQuests = WireList<&STC_GAMECMD_NEW_FINISHED_CHAR_QUEST_T::nNum1, FinishedBuildingQuest>;

// Daily quests, of which one at a time is accepted.

struct DailyQuest {
    uint32_t nType1 = 0;
    uint32_t nStar2 = 0;
    uint32_t nCurVal3 = 0;
    uint8_t bFinished4 = 0;
    uint8_t bAccepted5 = 0;
    WIRE_FIELDS(nType1, nStar2, nCurVal3, bFinished4, bAccepted5);
};
static_assert(WireSize<DailyQuest>() == 14);

using CTS_GAMECMD_GET_DAILY_QUEST_T = BareRequest<GAME_MSG::GAMECMD_GET_DAILY_QUEST>;

// Just nNum5 counts the rows that follow; nUsedNum3 and nResetNum4 are plain figures and must not
// be used to walk the list.
struct STC_GAMECMD_GET_DAILY_QUEST_T {
    int32_t nRst1 = 0;
    uint8_t bCanFetch2 = 0;
    int32_t nUsedNum3 = 0;
    int32_t nResetNum4 = 0;
    int32_t nNum5 = 0;
    WIRE_FIELDS(nRst1, bCanFetch2, nUsedNum3, nResetNum4, nNum5);
};
// 4 + 1 + 3 * 4 = 17, so five quests make a reply of 17 + 5 * 14 = 87 bytes.
static_assert(WireSize<STC_GAMECMD_GET_DAILY_QUEST_T>() == 17);

using DailyQuests = WireList<&STC_GAMECMD_GET_DAILY_QUEST_T::nNum5, DailyQuest>;

using CTS_GAMECMD_FINISH_DAILY_QUEST_T = BareRequest<GAME_MSG::GAMECMD_FINISH_DAILY_QUEST>;

// The request for this reply names no quest. That suffices because only one daily quest is
// accepted at a time, whereas accepting has to give the type.
struct STC_GAMECMD_FINISH_DAILY_QUEST_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_FINISH = -1,
        RST_ADD_ITEM_FAIL = -2,
        RST_UPDATE_QUEST_FAIL = -10
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_FINISH_DAILY_QUEST_T>() == 4);

struct CTS_GAMECMD_ACCEPT_DAILY_QUEST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ACCEPT_DAILY_QUEST;
    uint32_t nType3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nType3);
};
static_assert(WireSize<CTS_GAMECMD_ACCEPT_DAILY_QUEST_T>() == 9);

struct STC_GAMECMD_ACCEPT_DAILY_QUEST_T {
    // RST_ACCEPTED is a refusal, in spite of its name: it is -1, and only 0 means that the quest
    // was taken.
    enum class enum_rst : int32_t { RST_OK = 0, RST_ACCEPTED = -1, RST_NO_FREE_TIMES = -2 };
    enum_rst nRst1{};
    uint32_t nType2 = 0;
    WIRE_FIELDS(nRst1, nType2);
};
static_assert(WireSize<STC_GAMECMD_ACCEPT_DAILY_QUEST_T>() == 8);

using CTS_GAMECMD_REFRESH_DAILY_QUEST_T = BareRequest<GAME_MSG::GAMECMD_REFRESH_DAILY_QUEST>;

struct STC_GAMECMD_REFRESH_DAILY_QUEST_T {
    // Too few diamonds is -2 here but -3 for a reset and for a direct finish, so the daily replies
    // cannot share one table of messages keyed by number.
    enum class enum_rst : int32_t { RST_OK = 0, RST_REWARD_NOT_FETCH = -1, RST_DIAMOND_NOT_ENOUGH = -2 };
    enum_rst nRst1{};
    uint32_t nPrice2 = 0;
    WIRE_FIELDS(nRst1, nPrice2);
};
static_assert(WireSize<STC_GAMECMD_REFRESH_DAILY_QUEST_T>() == 8);

using CTS_GAMECMD_RESET_DAILY_QUEST_T = BareRequest<GAME_MSG::GAMECMD_RESET_DAILY_QUEST>;

struct STC_GAMECMD_RESET_DAILY_QUEST_T {
    // Going by these codes, a reset is turned down while a reward is still to be fetched or free
    // turns remain. A client can check both before it offers the reset.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_REWARD_NOT_FETCH = -1,
        RST_FREE_TIMES_LEFT = -2,
        RST_DIAMOND_NOT_ENOUGH = -3,
        RST_NO_RESET_TIMES_LEFT = -4
    };
    enum_rst nRst1{};
    uint32_t nPrice2 = 0;
    WIRE_FIELDS(nRst1, nPrice2);
};
static_assert(WireSize<STC_GAMECMD_RESET_DAILY_QUEST_T>() == 8);

using CTS_GAMECMD_ABANDON_DAILY_QUEST_T = BareRequest<GAME_MSG::GAMECMD_ABANDON_DAILY_QUEST>;

struct STC_GAMECMD_ABANDON_DAILY_QUEST_T {
    // Here -2 and -3 have nothing to do with diamonds, and there is no price in this reply.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_REWARD_NOT_FETCH = -1,
        RST_NO_ACCEPTED_QUEST = -2,
        RST_REFRESH_FAIL = -3
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_ABANDON_DAILY_QUEST_T>() == 4);

using CTS_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T = BareRequest<GAME_MSG::GAMECMD_DIRECT_FINISH_DAILY_QUEST>;

struct STC_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T {
    // The first two refusals set the condition for paying: the quest must be accepted and not yet
    // finished. RST_FINISH_FAIL and RST_AWARD_FAIL are kept apart, so a failed award can be
    // reported as such.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_ACCEPT = -1,
        RST_FINISHED = -2,
        RST_DIAMOND_NOT_ENOUGH = -3,
        RST_FINISH_FAIL = -4,
        RST_AWARD_FAIL = -5,
        RST_DB_ERR = -200,
        RST_SQL_ERR = -201
    };
    enum_rst nRst1{};
    uint32_t nPrice2 = 0;
    WIRE_FIELDS(nRst1, nPrice2);
};
static_assert(WireSize<STC_GAMECMD_DIRECT_FINISH_DAILY_QUEST_T>() == 8);

// A DailyQuest without its two flags: 14 - 2 = 12 bytes.
struct FinishedDailyQuest {
    uint32_t nType1 = 0;
    uint32_t nStar2 = 0;
    uint32_t nCurVal3 = 0;
    WIRE_FIELDS(nType1, nStar2, nCurVal3);
};
static_assert(WireSize<FinishedDailyQuest>() == 12);

using FinishedDailyQuests = WireList<&STC_GAMECMD_NEW_FINISHED_CHAR_QUEST_T::nNum1, FinishedDailyQuest>;

// The reward for logging in day after day.

struct OnlineQuest {
    // This pair identifies a reward, and the claim sends both values back.
    uint32_t nType1 = 0;
    uint32_t nVal2 = 0;  // days in a row
    WIRE_FIELDS(nType1, nVal2);
};
static_assert(WireSize<OnlineQuest>() == 8);

using OnlineQuestRecord = OnlineQuest;  // a day whose reward can be claimed

using CTS_GAMECMD_GET_ONLINE_QUEST_T = BareRequest<GAME_MSG::GAMECMD_GET_ONLINE_QUEST>;

// The quests follow, then the records.
struct STC_GAMECMD_GET_ONLINE_QUEST_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    // A WireList is tied to one count, and this head has two, so the reader must walk both lists
    // itself. With nNum2 at 7 and this at 2, the quests start at byte 12 and the records at 12 + 7
    // * 8 = 68, and the reply ends at 84. Both lists hold the same type, so taking them in the
    // wrong order gives no error.
    uint32_t nRecordNum3 = 0;
    WIRE_FIELDS(nRst1, nNum2, nRecordNum3);
};
static_assert(WireSize<STC_GAMECMD_GET_ONLINE_QUEST_T>() == 12);

struct CTS_GAMECMD_FINISH_ONLINE_QUEST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_FINISH_ONLINE_QUEST;
    uint32_t nType3 = 0;
    // The day goes along with the type, so a claim made from an outdated display can be recognised
    // and answered with RST_NOT_DUE.
    uint32_t nVal4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nType3, nVal4);
};
static_assert(WireSize<CTS_GAMECMD_FINISH_ONLINE_QUEST_T>() == 13);

struct STC_GAMECMD_FINISH_ONLINE_QUEST_T {
    // Not due: claimed already, or the day has changed since it was shown.
    enum class enum_rst : int32_t { RST_OK = 0, RST_NOT_DUE = -1 };
    enum_rst nRst1{};
    uint32_t nType2 = 0;
    uint32_t nVal3 = 0;
    uint32_t nVip4 = 0;
    uint32_t nVipPoint5 = 0;
    WIRE_FIELDS(nRst1, nType2, nVal3, nVip4, nVipPoint5);
};
static_assert(WireSize<STC_GAMECMD_FINISH_ONLINE_QUEST_T>() == 20);

// The newbie quests, and the recommended quests that follow them.

struct CTS_GAMECMD_FINISH_NEWBIE_QUEST_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_FINISH_NEWBIE_QUEST;
    uint32_t nStep3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nStep3);
};
static_assert(WireSize<CTS_GAMECMD_FINISH_NEWBIE_QUEST_T>() == 9);

struct STC_GAMECMD_FINISH_NEWBIE_QUEST_T {
    // Both codes leave the step finished, so a client that repeats the request after losing a
    // reply can go on after either of them.
    enum class enum_rst : int32_t { RST_OK = 0, RST_ALREADY_FINISHED = -1 };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_FINISH_NEWBIE_QUEST_T>() == 4);

using CTS_GAMECMD_GET_NEXT_GUIDE_QUEST_T = BareRequest<GAME_MSG::GAMECMD_GET_NEXT_GUIDE_QUEST>;

// There is no result field, so the id is all that a handler has to go by.
struct STC_GAMECMD_GET_NEXT_GUIDE_QUEST_T {
    uint32_t nID1 = 0;
    WIRE_FIELDS(nID1);
};
static_assert(WireSize<STC_GAMECMD_GET_NEXT_GUIDE_QUEST_T>() == 4);

}  // namespace ostrevan
