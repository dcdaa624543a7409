/*
 * Lays out the records of alliance life: membership and posts, applications, the log, the message
 * board, purchase gifts, the war situation and donations. The units that replies carry come first,
 * then the requests with their replies and a few notices. A request opens with the command byte
 * and its GAME_MSG code; simple queries reuse BareRequest and BareReply, and paged ones
 * PageRequest and PageReply. WireList ties a unit to the count field of its header, so that field
 * must equal the number of units behind it. Result codes belong to the reply that declares them,
 * and one number can mean different things in two replies.
 */
#pragma once

#include "records/page_records.h"
#include "records/reward_records.h"

namespace ostrevan {

// A smaller number is a higher post.
enum class GuildPost : uint32_t {
    // For "elder or higher" test post <= guild_position_elder, which holds for 1, 2 and 3. It also
    // holds for 0, the value a GuildPost{} member begins with, so compare only after the record
    // has been read.
    guild_position_chief = 1,
    guild_position_vice_chief = 2,
    guild_position_elder = 3,
    guild_position_member = 4
};

// The result of a plain query from a lord who has no alliance.
inline constexpr int32_t kNotInGuild = -1;

// The player's own alliance.
struct GuildUnit {
    uint64_t nGuildID1 = 0;
    FixedText<32> szGuildName3;
    uint64_t nLeaderID4 = 0;
    FixedText<32> szLeaderName6;
    uint32_t nDev7 = 0;  // points toward the next level
    uint32_t nRank8 = 0;
    uint32_t nArmyForce9 = 0;
    uint32_t nMemberNum10 = 0;
    uint32_t nMemberMaxNum11 = 0;
    uint32_t nLevel12 = 0;
    GuildPost nSelfPosition13{};
    uint32_t nSelfDev14 = 0;
    // Varies in length, so the whole record has no fixed size. The fields before it do have fixed
    // offsets: two 8-byte ids, two 32-byte names and eight 4-byte numbers make 112 bytes.
    std::string szIntro16;
    WIRE_FIELDS(nGuildID1, szGuildName3, nLeaderID4, szLeaderName6, nDev7, nRank8, nArmyForce9, nMemberNum10,
                nMemberMaxNum11, nLevel12, nSelfPosition13, nSelfDev14, szIntro16);
};

// An alliance in a list.
template <class Force>
struct GuildListing {
    uint64_t nGuildID1 = 0;
    FixedText<32> szGuildName3;
    FixedText<32> szLeaderName5;
    uint32_t nRank6 = 0;
    uint32_t nMemberNum7 = 0;
    uint32_t nMemberMaxNum8 = 0;
    uint32_t nLevel9 = 0;
    // The only field whose width depends on the template argument. A force above 4,294,967,295
    // fits in GuildSmpInfoV2 but not in GuildSmpInfo, so the two pages must each be read with
    // their own unit.
    Force nTotalForce10 = 0;
    uint8_t bApplyJoin11 = 0;
    WIRE_FIELDS(nGuildID1, szGuildName3, szLeaderName5, nRank6, nMemberNum7, nMemberMaxNum8, nLevel9, nTotalForce10,
                bApplyJoin11);
};

using GuildSmpInfo = GuildListing<uint32_t>;
using GuildSmpInfoV2 = GuildListing<uint64_t>;
// 8 for the id, 64 for the two names, 20 for five 4-byte numbers and 1 for the flag make 93. The
// 8-byte force of the second form adds 4, hence 97. Reading a page with the wrong form would shift
// the rows after the first.
static_assert(WireSize<GuildSmpInfo>() == 93);
static_assert(WireSize<GuildSmpInfoV2>() == 97);

struct GuildCard {
    uint64_t nGuildID1 = 0;
    FixedText<32> szGuildName3;
    uint64_t nLeaderID4 = 0;
    FixedText<32> szLeaderName6;
    uint32_t nRank7 = 0;
    uint32_t nArmyForce8 = 0;
    uint32_t nLevel9 = 0;
    uint32_t nMemberNum10 = 0;
    uint32_t nMaxMemberNum11 = 0;
    uint8_t bApplyJoin12 = 0;
    std::string Initro14;
    // A 64-bit force beside the 32-bit nArmyForce8, for values above 4,294,967,295. It lies behind
    // Initro14, whose length varies, so it has no fixed offset and can be reached only by reading
    // the fields in order.
    uint64_t ArmyForceUlong15 = 0;
    WIRE_FIELDS(nGuildID1, szGuildName3, nLeaderID4, szLeaderName6, nRank7, nArmyForce8, nLevel9, nMemberNum10,
                nMaxMemberNum11, bApplyJoin12, Initro14, ArmyForceUlong15);
};

struct GuildMemberUnit {
    uint64_t nAccountID1 = 0;
    FixedText<32> szName3;
    GuildPost nPosition4{};
    uint32_t nDev5 = 0;
    uint32_t nLevel6 = 0;
    // An age, not a point in time: 3600 means one hour before the reply was made. It goes stale
    // while the list is kept.
    uint32_t nLastLoginTime7 = 0;  // seconds ago
    uint32_t nArmyForce8 = 0;
    WIRE_FIELDS(nAccountID1, szName3, nPosition4, nDev5, nLevel6, nLastLoginTime7, nArmyForce8);
};
static_assert(WireSize<GuildMemberUnit>() == 60);

// An application.
struct GuildJoinEvent {
    // The id to send back when answering the application, as nMemberID3 to accept it or as
    // nAccountID3 to refuse it.
    uint64_t nAccountID1 = 0;
    FixedText<32> szName3;
    uint32_t nLevel4 = 0;
    uint32_t nHeadID5 = 0;
    uint32_t nArmyForce6 = 0;
    WIRE_FIELDS(nAccountID1, szName3, nLevel4, nHeadID5, nArmyForce6);
};
static_assert(WireSize<GuildJoinEvent>() == 52);

// An entry of the log.
struct GuildEvent {
    uint32_t nID1 = 0;
    uint32_t nType2 = 0;
    uint32_t nTime3 = 0;
    std::string Content5;
    WIRE_FIELDS(nID1, nType2, nTime3, Content5);
};

struct GuildComment {
    uint64_t nCharID1 = 0;
    FixedText<32> szName3;
    uint32_t nID4 = 0;  // larger is newer
    uint32_t nTime5 = 0;
    std::string szText7;
    WIRE_FIELDS(nCharID1, szName3, nID4, nTime5, szText7);
};

// A gift box.
struct RechargeGuildAward {
    uint64_t nEventID1 = 0;
    uint32_t nLeftTime2 = 0;
    uint8_t bFetched3 = 0;
    WIRE_FIELDS(nEventID1, nLeftTime2, bFetched3);

    // Left out of WIRE_FIELDS, so it is neither sent nor part of the 13 bytes; listing it there
    // would add 8 bytes to each entry and misplace the following ones. It stays 0 until the client
    // works it out from nLeftTime2 on arrival: with a clock at 1000 and 600 seconds left, it
    // becomes 1600.
    int64_t end_time = 0;  // by the client's clock
};
static_assert(WireSize<RechargeGuildAward>() == 13);

struct GuildCombatStatus {
    enum class enum_status : uint32_t { status_none = 0, status_marching = 1, status_occupying = 2 };

    enum_status nStatus1{};
    uint64_t nObjID2 = 0;
    FixedText<32> szObjName4;
    uint64_t nAttackerID5 = 0;
    FixedText<32> szAttackerName7;
    WIRE_FIELDS(nStatus1, nObjID2, szObjName4, nAttackerID5, szAttackerName7);
};
static_assert(WireSize<GuildCombatStatus>() == 84);

struct GuildTechUnit {
    // The id that CTS_GAMECMD_GUILD_DONATE_TECH_T names in nExcelID4 to pick this technology.
    uint32_t nExcelID1 = 0;
    uint32_t nLevel2 = 0;
    uint32_t nDev3 = 0;
    WIRE_FIELDS(nExcelID1, nLevel2, nDev3);
};
static_assert(WireSize<GuildTechUnit>() == 12);

struct GuildResDonationUnit {
    // Takes 4 bytes on the wire, as the size of 8 for the pair shows.
    RESOURCE_TYPE nResType1{};
    uint32_t nTimes2 = 0;
    WIRE_FIELDS(nResType1, nTimes2);
};
static_assert(WireSize<GuildResDonationUnit>() == 8);

// Membership.

using CTS_GAMECMD_GET_GUILD_INFO_T = BareRequest<GAME_MSG::GAMECMD_GET_GUILD_INFO>;

using STC_GAMECMD_GET_GUILD_INFO_T = BareReply;  // a success is followed by a GuildUnit

using CTS_GAMECMD_GET_GUILD_MEMBER_T = BareRequest<GAME_MSG::GAMECMD_GET_GUILD_MEMBER>;

// The result is a plain int32_t, so it can be compared with kNotInGuild directly. Replies with an
// enum_rst of their own need their own names instead.
struct STC_GAMECMD_GET_GUILD_MEMBER_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using GuildMemberList = WireList<&STC_GAMECMD_GET_GUILD_MEMBER_T::nNum2, GuildMemberUnit>;

using CTS_GAMECMD_GET_GUILD_JOIN_EVENT_T = BareRequest<GAME_MSG::GAMECMD_GET_GUILD_JOIN_EVENT>;

struct STC_GAMECMD_GET_GUILD_JOIN_EVENT_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using GuildApplyList = WireList<&STC_GAMECMD_GET_GUILD_JOIN_EVENT_T::nNum2, GuildJoinEvent>;

struct CTS_GAMECMD_GET_GUILD_CARD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_GUILD_CARD;
    uint64_t nGuildID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nGuildID3);
};

using STC_GAMECMD_GET_GUILD_CARD_T = BareReply;  // a success is followed by a GuildCard

struct CTS_GAMECMD_ACCEPT_GUILD_MEMBER_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ACCEPT_GUILD_MEMBER;
    uint64_t nMemberID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nMemberID3);
};

// The id comes back with the result, so the handler can find the application concerned without
// remembering which request it sent.
struct STC_GAMECMD_ACCEPT_GUILD_MEMBER_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_GUILD = -1,
        RST_NO_APPLY = -2,
        RST_NO_RIGHT = -3,
        RST_MEMBER_FULL = -4
    };

    enum_rst nRst1{};
    uint64_t nMemberID2 = 0;
    WIRE_FIELDS(nRst1, nMemberID2);
};

struct CTS_GAMECMD_CREATE_GUILD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CREATE_GUILD;
    FixedText<32> szGuildName4;
    WIRE_FIELDS(nCmd1, nGameCmd2, szGuildName4);
};

// Here -1 means that the player is already in an alliance, the opposite of kNotInGuild. Applying
// that constant to this reply would turn the meaning round.
struct STC_GAMECMD_CREATE_GUILD_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_IN_GUILD = -1,
        RST_NAME_DUP = -2,
        RST_GOLD = -3,
        RST_NAME_INVALID = -220
    };

    enum_rst nRst1{};
    uint64_t nGuildID2 = 0;
    uint32_t nGold3 = 0;
    WIRE_FIELDS(nRst1, nGuildID2, nGold3);
};

using CTS_GAMECMD_DISMISS_GUILD_T = BareRequest<GAME_MSG::GAMECMD_DISMISS_GUILD>;

struct STC_GAMECMD_DISMISS_GUILD_T {
    // Dismissing, leaving and expelling share -10 for the war and -11 for the global mine. The
    // small codes differ: -1 is a lack of right here and in the expel reply, but a lack of
    // alliance in the exit reply.
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_RIGHT = -1, RST_IN_GUILDWAR = -10, RST_IN_GLOBAL_MINE = -11 };

    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

using CTS_GAMECMD_EXIT_GUILD_T = BareRequest<GAME_MSG::GAMECMD_EXIT_GUILD>;

struct STC_GAMECMD_EXIT_GUILD_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_GUILD = -1,
        // The leader has a refusal of his own. CTS_GAMECMD_ABDICATE_GUILD_T hands the post to a
        // member.
        RST_LEADER = -2,
        RST_JUST_JOIN = -3,
        RST_IN_GUILDWAR = -10,
        RST_IN_GLOBAL_MINE = -11
    };

    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

struct CTS_GAMECMD_EXPEL_GUILD_MEMBER_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_EXPEL_GUILD_MEMBER;
    uint64_t nMemberID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nMemberID3);
};

struct STC_GAMECMD_EXPEL_GUILD_MEMBER_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_RIGHT = -1,
        RST_MEMBER_NOT_IN = -2,
        RST_JUST_JOIN = -3,
        RST_IN_GUILDWAR = -10,
        RST_IN_GLOBAL_MINE = -11
    };

    enum_rst nRst1{};
    uint64_t nMemberID2 = 0;
    WIRE_FIELDS(nRst1, nMemberID2);
};

struct CTS_GAMECMD_JOIN_GUILD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_JOIN_GUILD;
    uint64_t nGuildID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nGuildID3);
};
static_assert(WireSize<CTS_GAMECMD_JOIN_GUILD_T>() == 13);

// Both -1 and -2 concern an alliance, and they are easily swapped: RST_IN_GUILD is -2 here but -1
// when creating one.
struct STC_GAMECMD_JOIN_GUILD_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NO_GUILD = -1,
        RST_IN_GUILD = -2,
        RST_APPLIED = -3,
        RST_GUILD_FULL = -4
    };

    enum_rst nRst1{};
    uint64_t nGuildID2 = 0;
    WIRE_FIELDS(nRst1, nGuildID2);
};

struct CTS_GAMECMD_CANCEL_JOIN_GUILD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CANCEL_JOIN_GUILD;
    uint64_t nGuildID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nGuildID3);
};

struct STC_GAMECMD_CANCEL_JOIN_GUILD_T {
    int32_t nRst1 = 0;
    uint64_t nGuildID2 = 0;
    WIRE_FIELDS(nRst1, nGuildID2);
};

struct CTS_GAMECMD_SET_GUILD_POSITION_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_SET_GUILD_POSITION;
    uint64_t nMemberID3 = 0;
    // Starts as 0, which is none of the four posts, so set it before sending.
    GuildPost nPosition4{};
    WIRE_FIELDS(nCmd1, nGameCmd2, nMemberID3, nPosition4);
};

// Repeats the member and the post, enough to update that member's row without fetching the list
// again.
struct STC_GAMECMD_SET_GUILD_POSITION_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_RIGHT = -1, RST_NO_POSITION = -2, RST_FULL = -3 };

    enum_rst nRst1{};
    uint64_t nMemberID2 = 0;
    GuildPost nPosition3{};
    WIRE_FIELDS(nRst1, nMemberID2, nPosition3);
};

struct CTS_GAMECMD_REFUSE_JOIN_GUILD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_REFUSE_JOIN_GUILD;
    uint64_t nAccountID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nAccountID3);
};

struct STC_GAMECMD_REFUSE_JOIN_GUILD_T {
    // No right: the lord's post, or his lack of one, no longer answers applications.
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_RIGHT = -1 };

    enum_rst nRst1{};
    uint64_t nAccountID2 = 0;
    WIRE_FIELDS(nRst1, nAccountID2);
};

struct CTS_GAMECMD_ABDICATE_GUILD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ABDICATE_GUILD;
    // The successor is named by text, unlike the other member commands, which take an id. The name
    // fills a fixed field of 32 bytes.
    FixedText<32> szMemberName4;
    WIRE_FIELDS(nCmd1, nGameCmd2, szMemberName4);
};

// Holds the result alone, so a caller that wants to show the new leader has to keep the name it
// sent.
struct STC_GAMECMD_ABDICATE_GUILD_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NOT_LEADER = -1, RST_MEMBER_NOT_IN = -2 };

    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

struct CTS_GAMECMD_SET_GUILD_INTRO_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_SET_GUILD_INTRO;
    std::string szIntroduction4;
    WIRE_FIELDS(nCmd1, nGameCmd2, szIntroduction4);
};

// The accepted text is not sent back. Keep the submitted one until RST_OK, and only then put it in
// place of GuildUnit::szIntro16.
struct STC_GAMECMD_SET_GUILD_INTRO_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_RIGHT = -1, RST_TOO_LONG = -220 };

    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

struct CTS_GAMECMD_GET_GUILD_EVENT_T {
    // Single bits, to be joined with |. Donations and combat together are 1 | 2 = 3, and
    // guild_event_all is 1 + 2 + 4 + 8 = 15. The enum is unscoped, so the result goes into
    // nEventType3 without a cast. A new kind needs the next free bit, 16, and a larger
    // guild_event_all.
    enum event_type : uint32_t {
        guild_event_donation = 1,
        guild_event_combat = 2,
        guild_event_elite_challenge = 4,
        guild_event_dynamic = 8,
        guild_event_all = 15
    };

    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_GUILD_EVENT;
    // Left at 0, the mask selects no kind at all.
    uint32_t nEventType3 = 0;  // a mask of event_type
    uint32_t nPage4 = 0;
    uint32_t nPageSize5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventType3, nPage4, nPageSize5);
};

using GuildEventPage = WireList<&PageReply::nNum3, GuildEvent>;

using CTS_GAMECMD_GET_GUILD_LIST_T = PageRequest<GAME_MSG::GAMECMD_GET_GUILD_LIST>;
using GuildPage = WireList<&PageReply::nNum3, GuildSmpInfo>;
// Follows it unasked, with the forces in full.
using GuildPageV2 = WireList<&PageReply::nNum3, GuildSmpInfoV2>;

struct CTS_GAMECMD_SEARCH_GUILD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_SEARCH_GUILD;
    FixedText<32> szName4;
    WIRE_FIELDS(nCmd1, nGameCmd2, szName4);
};

struct STC_GAMECMD_SEARCH_GUILD_T {
    int32_t nRst1 = 0;
    // Signed, where the member and application lists count with uint32_t. Mind this when comparing
    // it with a container's size.
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using GuildSearchList = WireList<&STC_GAMECMD_SEARCH_GUILD_T::nNum2, GuildSmpInfo>;

// Carries no result, only the post. The player's rights follow from it, so anything worked out
// from an earlier GuildUnit::nSelfPosition13 is out of date once this arrives.
struct STC_GAMECMD_NEW_GUILD_POSITION_T {
    GuildPost nPosition1{};
    WIRE_FIELDS(nPosition1);
};

struct STC_GAMECMD_IN_GUILD_T {
    uint64_t nGuildID1 = 0;
    WIRE_FIELDS(nGuildID1);
};

// The message board.

using CTS_GAMECMD_GET_GUILD_COMMENT_MAX_ID_T = BareRequest<GAME_MSG::GAMECMD_GET_GUILD_COMMENT_MAX_ID>;

// Lets the client learn of new comments without fetching a page, because larger ids are newer.
// With 40 as the last id seen and 43 here, there is something new, though not surely three
// comments, since comments can be deleted.
struct STC_GAMECMD_GET_GUILD_COMMENT_MAX_ID_T {
    int32_t nRst1 = 0;
    uint32_t nMaxID2 = 0;
    WIRE_FIELDS(nRst1, nMaxID2);
};

using CTS_GAMECMD_GET_GUILD_COMMENT_T = PageRequest<GAME_MSG::GAMECMD_GET_GUILD_COMMENT>;
using GuildCommentPage = WireList<&PageReply::nNum3, GuildComment>;

struct CTS_GAMECMD_ADD_GUILD_COMMENT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ADD_GUILD_COMMENT;
    std::string szText4;
    WIRE_FIELDS(nCmd1, nGameCmd2, szText4);
};

// Gives the id of the new comment, which a later CTS_GAMECMD_DEL_GUILD_COMMENT_T needs in order to
// name it.
struct STC_GAMECMD_ADD_GUILD_COMMENT_T {
    int32_t nRst1 = 0;
    uint32_t nID2 = 0;
    WIRE_FIELDS(nRst1, nID2);
};

struct CTS_GAMECMD_DEL_GUILD_COMMENT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_DEL_GUILD_COMMENT;
    uint32_t nID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nID3);
};

// Does not say which comment is gone, so the caller must remember the nID3 it asked for.
struct STC_GAMECMD_DEL_GUILD_COMMENT_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_GUILD = -1, RST_NO_RIGHT = -2 };

    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

// Purchase gifts.

using CTS_GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD_T = BareRequest<GAME_MSG::GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD>;

struct STC_GAMECMD_CAN_FETCH_RECHARGE_GUILD_AWARD_T {
    int32_t nRst1 = 0;
    uint8_t bCanFetch2 = 0;
    WIRE_FIELDS(nRst1, bCanFetch2);
};

using CTS_GAMECMD_GET_RECHARGE_GUILD_AWARD_T = BareRequest<GAME_MSG::GAMECMD_GET_RECHARGE_GUILD_AWARD>;

struct STC_GAMECMD_GET_RECHARGE_GUILD_AWARD_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using GuildGiftList = WireList<&STC_GAMECMD_GET_RECHARGE_GUILD_AWARD_T::nNum2, RechargeGuildAward>;

struct CTS_GAMECMD_FETCH_RECHARGE_GUILD_AWARD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_FETCH_RECHARGE_GUILD_AWARD;
    // Taken from RechargeGuildAward::nEventID1 of the box to open.
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};

// The units behind this header are the contents of the box. The 16 bytes of the header are 4 for
// the result, 8 for the event id and 4 for the count, and the first ItemUnit starts right after
// them.
struct STC_GAMECMD_FETCH_RECHARGE_GUILD_AWARD_T {
    int32_t nRst1 = 0;
    uint64_t nEventID2 = 0;
    uint32_t nItemUnitNum3 = 0;
    WIRE_FIELDS(nRst1, nEventID2, nItemUnitNum3);
};
using GuildGiftContents = WireList<&STC_GAMECMD_FETCH_RECHARGE_GUILD_AWARD_T::nItemUnitNum3, ItemUnit>;

struct CTS_GAMECMD_SET_IS_RECHARGE_GUILD_AWARD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_SET_IS_RECHARGE_GUILD_AWARD;
    uint8_t bIsRechageGuildAward3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, bIsRechageGuildAward3);
};

// Answers both the setting and the query of this switch, since the GET reply is an alias of it. A
// change to its fields alters both replies.
struct STC_GAMECMD_SET_IS_RECHARGE_GUILD_AWARD_T {
    int32_t nRst1 = 0;
    uint8_t bIsRechageGuildAward2 = 0;
    WIRE_FIELDS(nRst1, bIsRechageGuildAward2);
};

using CTS_GAMECMD_GET_IS_RECHARGE_GUILD_AWARD_T = BareRequest<GAME_MSG::GAMECMD_GET_IS_RECHARGE_GUILD_AWARD>;

using STC_GAMECMD_GET_IS_RECHARGE_GUILD_AWARD_T = STC_GAMECMD_SET_IS_RECHARGE_GUILD_AWARD_T;

// The war situation.

using CTS_GAMECMD_GET_GUILD_COMBAT_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_GUILD_COMBAT_STATUS>;

struct STC_GAMECMD_GET_GUILD_COMBAT_STATUS_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
using GuildCombatList = WireList<&STC_GAMECMD_GET_GUILD_COMBAT_STATUS_T::nNum2, GuildCombatStatus>;

using CTS_GAMECMD_IS_GUILD_MEMBER_IN_COMBAT_T = BareRequest<GAME_MSG::GAMECMD_IS_GUILD_MEMBER_IN_COMBAT>;

// Has no result code; the one byte is the whole answer.
struct STC_GAMECMD_IS_GUILD_MEMBER_IN_COMBAT_T {
    uint8_t bInCombat1 = 0;
    WIRE_FIELDS(bInCombat1);
};
static_assert(WireSize<STC_GAMECMD_IS_GUILD_MEMBER_IN_COMBAT_T>() == 1);

// Donations.

using CTS_GAMECMD_GET_GUILD_TECH_T = BareRequest<GAME_MSG::GAMECMD_GET_GUILD_TECH>;

// The technologies follow, and then the counts of donations.
struct STC_GAMECMD_GET_GUILD_TECH_T {
    int32_t nRst1 = 0;
    uint32_t nGuildLevel2 = 0;
    uint32_t nGuildDev3 = 0;
    // With 3 technologies and 2 resources, the 20 bytes of this header are followed by 3 x 12 and
    // then 2 x 8 bytes, 72 in all. Two lists follow one header, so no single WireList describes
    // the reply, and the second can be found only after the first has been passed.
    uint32_t nGuildTechUnitNum4 = 0;
    uint32_t nResDonationNum5 = 0;
    WIRE_FIELDS(nRst1, nGuildLevel2, nGuildDev3, nGuildTechUnitNum4, nResDonationNum5);
};
static_assert(WireSize<STC_GAMECMD_GET_GUILD_TECH_T>() == 20);

struct CTS_GAMECMD_GUILD_DONATE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GUILD_DONATE;
    RESOURCE_TYPE nResType3{};
    uint8_t bUseDiamond4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nResType3, bUseDiamond4);
};
static_assert(WireSize<CTS_GAMECMD_GUILD_DONATE_T>() == 10);

struct STC_GAMECMD_GUILD_DONATE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        NOT_IN_GUILD = -1,
        DONATE_TIMES_FULL = -2,
        ALLIANCE_TOP_LEVEL = -3,
        ADD_ITEM_FAIL = -10,
        DIAMOND_NOT_ENOUGH = -20,
        RES_NOT_ENOUGH = -21
    };

    enum_rst nRst1{};
    RESOURCE_TYPE nResType2{};
    uint8_t bUseDiamond3 = 0;
    // The gain from this donation. Take nDevCur5 and nLevelCur6 as the new state rather than
    // adding this to the old points, because points count toward the next level and a sum goes
    // wrong when the level changes.
    uint32_t nDevAdd4 = 0;
    uint32_t nDevCur5 = 0;
    uint32_t nLevelCur6 = 0;
    uint32_t nResCost7 = 0;
    uint32_t nDiamond8 = 0;
    // Signed here, while the count in the technology reply is unsigned. It stays the last field,
    // as the units begin right behind it.
    int32_t nItemUnitNum9 = 0;
    WIRE_FIELDS(nRst1, nResType2, bUseDiamond3, nDevAdd4, nDevCur5, nLevelCur6, nResCost7, nDiamond8, nItemUnitNum9);
};
static_assert(WireSize<STC_GAMECMD_GUILD_DONATE_T>() == 33);
using GuildDonationReply = WireList<&STC_GAMECMD_GUILD_DONATE_T::nItemUnitNum9, ItemUnit>;

struct CTS_GAMECMD_GUILD_DONATE_TECH_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GUILD_DONATE_TECH;
    RESOURCE_TYPE nResType3{};
    uint32_t nExcelID4 = 0;
    uint8_t bUseDiamond5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nResType3, nExcelID4, bUseDiamond5);
};
static_assert(WireSize<CTS_GAMECMD_GUILD_DONATE_TECH_T>() == 14);

struct STC_GAMECMD_GUILD_DONATE_TECH_T {
    // Shares -1, -2, -20 and -21 with the plain donation, but not the codes between. There -10 is
    // ADD_ITEM_FAIL; here -10 is GUILD_LEVEL_LOW and a failed item is -11. One handler for both
    // replies would confuse them.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        NOT_IN_GUILD = -1,
        DONATE_TIMES_FULL = -2,
        GUILD_LEVEL_LOW = -10,
        ADD_ITEM_FAIL = -11,
        TECH_LEVEL_MAX = -12,
        DIAMOND_NOT_ENOUGH = -20,
        RES_NOT_ENOUGH = -21
    };

    enum_rst nRst1{};
    RESOURCE_TYPE nResType2{};
    uint32_t nExcelID3 = 0;
    uint8_t bUseDiamond4 = 0;
    uint32_t nDevAdd5 = 0;
    uint32_t nDevCur6 = 0;
    // The level of the technology named by nExcelID3, whereas nLevelCur6 of the plain donation is
    // the level of the alliance.
    uint32_t nLevelCur7 = 0;
    uint32_t nResCost8 = 0;
    uint32_t nDiamond9 = 0;
    uint32_t nItemUnitNum10 = 0;
    WIRE_FIELDS(nRst1, nResType2, nExcelID3, bUseDiamond4, nDevAdd5, nDevCur6, nLevelCur7, nResCost8, nDiamond9,
                nItemUnitNum10);
};
static_assert(WireSize<STC_GAMECMD_GUILD_DONATE_TECH_T>() == 37);
using GuildTechDonationReply = WireList<&STC_GAMECMD_GUILD_DONATE_TECH_T::nItemUnitNum10, ItemUnit>;

}  // namespace ostrevan
