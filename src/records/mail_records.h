/*
 * Lays out the mail records: paging through received and sent mail, reading, deleting, fetching
 * awards, sending, and reading announcements. A request begins with kGameCommand and a GAME_MSG
 * number, both preset; a reply holds neither, so the receiver must know the command before it can
 * choose the type to decode. Lists arrive as a head with a count, and WireList joins that count to
 * the units behind it. Attachments are text: "2*5*301" is five of item 301.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

// The values are single bits, so they add up to a box without clashing: private 1 plus guild 2 is
// the 3 of kPersonalBox. A further type would need an unused bit such as 8.
enum class MAIL_TYPE : uint8_t { MAIL_TYPE_PRIVATE = 1, MAIL_TYPE_GUILD = 2, MAIL_TYPE_SYSTEM = 4 };

// What a mail carries as its extra data.
enum class MAIL_FLAG : uint8_t {
    // Consecutive numbers, not bits: 3 is an award, not normal plus combat. Compare them with ==,
    // never with a mask.
    MAIL_FLAG_NORMAL = 1,
    MAIL_FLAG_COMBAT = 2,
    MAIL_FLAG_AWARD = 3,
    MAIL_GM = 4,
    MAIL_FLAG_SHOW_LOOT = 5,
    MAIL_FLAG_SCOUT_PLAYER = 6,
    MAIL_FLAG_SCOUT_WORLDRES = 7,
    MAIL_FLAG_SCOUT_CRYSTAL = 8,
};

// A received mail.
struct MailUnit {
    uint32_t nMailID1 = 0;
    uint64_t nSenderID2 = 0;
    MAIL_TYPE nType3{};
    MAIL_FLAG nFlag4{};
    uint8_t bReaded5 = 0;
    uint32_t nTime6 = 0;
    FixedText<32> szSender8;
    FixedText<32> szGuildName10;
    std::string szTitle12;
    std::string szText14;
    // Raw bytes whose layout depends on nFlag4, so check the flag before decoding. Under a
    // scouting flag they hold the same report as a scouting reply.
    std::vector<uint8_t> szExtData16;
    WIRE_FIELDS(nMailID1, nSenderID2, nType3, nFlag4, bReaded5, nTime6, szSender8, szGuildName10, szTitle12, szText14,
                szExtData16);
};
// The fixed fields make 83 bytes, and the two strings and the vector count 4 each, which gives 95.
// A mail with text is longer.
static_assert(WireSize<MailUnit>() == 95);

struct MailSentUnit {
    // Not a MailUnit with the names changed: there is no flag, read mark or extra data, so neither
    // type can decode the other's bytes.
    uint32_t nMailID1 = 0;
    uint64_t nReceiverID2 = 0;
    MAIL_TYPE nType3{};
    uint32_t nTime4 = 0;
    FixedText<32> szReceiver6;
    FixedText<32> szGuildName8;
    std::string szTitle10;
    std::string szText12;
    WIRE_FIELDS(nMailID1, nReceiverID2, nType3, nTime4, szReceiver6, szGuildName8, szTitle10, szText12);
};
static_assert(WireSize<MailSentUnit>() == 89);

// A box is asked for by the sum of the types that it holds.
inline constexpr uint8_t kPersonalBox = 3;
// Equal to MAIL_TYPE_SYSTEM, because this box holds that one type.
inline constexpr uint8_t kSystemBox = 4;

// The records do not apply this limit, since their titles and texts are strings of any length.
// Code that builds a mail has to check it before sending.
inline constexpr size_t kMaxMailCharacters = 1024;

// An attachment is "type*count*id" entries joined by ",". Troops add "*level".
enum class AttachmentType : uint32_t { kDiamonds = 1, kItem, kEquipment, kResource, kTroops };

// Positions count from 0, the newest, and both ends are included.
struct CTS_GAMECMD_GET_MAIL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_MAIL;
    // 0 to 9 asks for ten mails, and the next page starts at 10. The number asked for is nToNum4 -
    // nFromNum3 + 1.
    uint32_t nFromNum3 = 0;
    uint32_t nToNum4 = 0;
    // One byte here but four in the request for sent mail. It starts at 0, which is no box, so the
    // caller has to set it.
    uint8_t nMailType5 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nFromNum3, nToNum4, nMailType5);
};
static_assert(WireSize<CTS_GAMECMD_GET_MAIL_T>() == 14);

struct STC_GAMECMD_GET_MAIL_T {
    int32_t nRst1 = 0;
    uint32_t nMailType2 = 0;
    int32_t nTotalMailNum3 = 0;
    int32_t nUnreadMailNum4 = 0;
    // Counts the units in this page and is what MailPage goes by. nTotalMailNum3 is not the length
    // of the list, so never loop over it.
    int32_t nNum5 = 0;
    WIRE_FIELDS(nRst1, nMailType2, nTotalMailNum3, nUnreadMailNum4, nNum5);
};
static_assert(WireSize<STC_GAMECMD_GET_MAIL_T>() == 20);

using MailPage = WireList<&STC_GAMECMD_GET_MAIL_T::nNum5, MailUnit>;

struct CTS_GAMECMD_GET_MAIL_SENT_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_MAIL_SENT;
    uint32_t nFrom3 = 0;
    uint32_t nTo4 = 0;
    uint32_t nMailType5 = kPersonalBox;
    WIRE_FIELDS(nCmd1, nGameCmd2, nFrom3, nTo4, nMailType5);
};
static_assert(WireSize<CTS_GAMECMD_GET_MAIL_SENT_T>() == 17);

struct STC_GAMECMD_GET_MAIL_SENT_T {
    int32_t nRst1 = 0;
    uint32_t nMailType2 = 0;
    int32_t nTotalMailNum3 = 0;
    int32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, nMailType2, nTotalMailNum3, nNum4);
};
static_assert(WireSize<STC_GAMECMD_GET_MAIL_SENT_T>() == 16);

using SentMailPage = WireList<&STC_GAMECMD_GET_MAIL_SENT_T::nNum4, MailSentUnit>;

// One layout for four commands. The argument presets nGameCmd2 and makes each alias a type of its
// own, so the caller sets nothing but nMailID3.
template <GAME_MSG Command>
struct MailRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nMailID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nMailID3);
};

using CTS_GAMECMD_READ_MAIL_T = MailRequest<GAME_MSG::GAMECMD_READ_MAIL>;
using CTS_GAMECMD_DELETE_MAIL_T = MailRequest<GAME_MSG::GAMECMD_DELETE_MAIL>;
using CTS_GAMECMD_DELETE_MAIL_SENT_T = MailRequest<GAME_MSG::GAMECMD_DELETE_MAIL_SENT>;
using CTS_GAMECMD_FETCH_MAIL_AWARD_T = MailRequest<GAME_MSG::GAMECMD_FETCH_MAIL_AWARD>;
// Covers the other three aliases too: the argument changes the value of nGameCmd2, not its width.
static_assert(WireSize<CTS_GAMECMD_READ_MAIL_T>() == 9);

struct STC_GAMECMD_READ_MAIL_T {
    int32_t nRst1 = 0;
    uint32_t nMailID2 = 0;
    WIRE_FIELDS(nRst1, nMailID2);
};
static_assert(WireSize<STC_GAMECMD_READ_MAIL_T>() == 8);

struct STC_GAMECMD_DELETE_MAIL_T {
    // Also the result for sent mail, through the alias below. The two replies are one C++ type, so
    // overloads cannot tell them apart; the command must.
    enum class enum_rst : int32_t { RST_OK = 0, MAIL_CANNOT_DEL = -1 };
    enum_rst nRst1{};
    uint32_t nMailID2 = 0;
    WIRE_FIELDS(nRst1, nMailID2);
};
static_assert(WireSize<STC_GAMECMD_DELETE_MAIL_T>() == 8);

using STC_GAMECMD_DELETE_MAIL_SENT_T = STC_GAMECMD_DELETE_MAIL_T;

struct STC_GAMECMD_FETCH_MAIL_AWARD_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        MAIL_NOT_EXISTS = -1,
        ERR_AWARD = -2,
        ADD_DIAMOND_FAIL = -10,
        ADD_ITEM_FAIL = -20,
        ADD_EQUIP_FAIL = -30,
        ERR_AWARD_TYPE = -100,
    };
    enum_rst nRst1{};
    uint32_t nMailID2 = 0;
    uint32_t nDiamond3 = 0;
    WIRE_FIELDS(nRst1, nMailID2, nDiamond3);
};
static_assert(WireSize<STC_GAMECMD_FETCH_MAIL_AWARD_T>() == 12);

// The same nine bytes as MailRequest, but the last four hold a box, not a mail ID. The default
// covers private and guild mail; system mail needs kSystemBox.
template <GAME_MSG Command>
struct MailBoxRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    uint32_t nMailType3 = kPersonalBox;
    WIRE_FIELDS(nCmd1, nGameCmd2, nMailType3);
};

using CTS_GAMECMD_DELETE_MAIL_ALL_T = MailBoxRequest<GAME_MSG::GAMECMD_DELETE_MAIL_ALL>;
using CTS_GAMECMD_DELETE_MAIL_SENT_ALL_T = MailBoxRequest<GAME_MSG::GAMECMD_DELETE_MAIL_SENT_ALL>;
static_assert(WireSize<CTS_GAMECMD_DELETE_MAIL_ALL_T>() == 9);

struct STC_GAMECMD_DELETE_MAIL_ALL_T {
    int32_t nRst1 = 0;
    uint32_t nMailType2 = 0;
    WIRE_FIELDS(nRst1, nMailType2);
};
static_assert(WireSize<STC_GAMECMD_DELETE_MAIL_ALL_T>() == 8);

using STC_GAMECMD_DELETE_MAIL_SENT_ALL_T = STC_GAMECMD_DELETE_MAIL_ALL_T;

// Answered under GAMECMD_ADD_MAIL.
struct CTS_GAMECMD_ADD_MAIL_BY_NAME_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ADD_MAIL_BY_NAME;
    FixedText<32> szToCharName4;
    std::string szTitle6;
    std::string szText8;
    WIRE_FIELDS(nCmd1, nGameCmd2, szToCharName4, szTitle6, szText8);
};
static_assert(WireSize<CTS_GAMECMD_ADD_MAIL_BY_NAME_T>() == 45);

struct STC_GAMECMD_ADD_MAIL_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        // -1 is a missing receiver here but a missing guild in the guild mail result, while -1000
        // means too long a text in both.
        RST_RECEIVER_NOT_EXIST = -1,
        RST_SENDER_SEND_MAX = -2,
        RST_RECEIVER_MAIL_FULL = -3,
        RST_MGSID_NOT_EXIST = -4,
        RST_BLACK_LIST = -10,
        RST_TEXT_TOO_LONG = -1000,
        RST_CANNOT_SEND_SELF = -1001,
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_ADD_MAIL_T>() == 4);

struct CTS_GAMECMD_ADD_GUILD_MAIL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ADD_GUILD_MAIL;
    std::string szTitle4;
    std::string szText6;
    WIRE_FIELDS(nCmd1, nGameCmd2, szTitle4, szText6);
};
static_assert(WireSize<CTS_GAMECMD_ADD_GUILD_MAIL_T>() == 13);

struct STC_GAMECMD_ADD_GUILD_MAIL_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NO_GUILD = -1, RST_TEXT_TOO_LONG = -1000 };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_ADD_GUILD_MAIL_T>() == 4);

struct CTS_GAMECMD_ADD_GM_MAIL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_ADD_GM_MAIL;
    std::string szText4;
    WIRE_FIELDS(nCmd1, nGameCmd2, szText4);
};
static_assert(WireSize<CTS_GAMECMD_ADD_GM_MAIL_T>() == 9);

struct STC_GAMECMD_ADD_GM_MAIL_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_TEXT_TOO_LONG = -1000 };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_ADD_GM_MAIL_T>() == 4);

// An announcement to the whole server.
struct Web_Notification_T {
    int32_t nGroupID1 = 0;
    int32_t nNotificationID2 = 0;
    uint32_t nTime3 = 0;
    std::string pszTitle5;
    std::string pszContent7;
    WIRE_FIELDS(nGroupID1, nNotificationID2, nTime3, pszTitle5, pszContent7);
};
static_assert(WireSize<Web_Notification_T>() == 20);

struct CTS_GAMECMD_GET_NOTIFICATION_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_NOTIFICATION;
    uint32_t nNotificationID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nNotificationID3);
};
static_assert(WireSize<CTS_GAMECMD_GET_NOTIFICATION_T>() == 9);

struct STC_GAMECMD_GET_NOTIFICATION_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_NOT_EXIST = -1 };
    enum_rst nRst1{};
    // The length of AnnouncementList. It is a count, so handle replies with none or several
    // entries although the request names one ID.
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GET_NOTIFICATION_T>() == 8);

using AnnouncementList = WireList<&STC_GAMECMD_GET_NOTIFICATION_T::nNum2, Web_Notification_T>;

}  // namespace ostrevan
