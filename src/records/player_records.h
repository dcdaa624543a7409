/*
 * Lays out the messages that fetch and change the player's own details, and the card in which the
 * client holds them. A request spelled out here opens with the kGameCommand byte and a GAME_MSG
 * and then gives its arguments, while a reply opens with its result. WIRE_FIELDS lists the fields
 * whose sizes WireSize adds up without padding, and the static_asserts stop the build when an edit
 * changes a message's size. The short attribute reply repeats the part of the full one that
 * changes often: stock, level and experience.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

// All that the client knows of the player himself. It is filled from the character reply and never travels.
struct CMN_PLAYER_CARD_INFO {
    // This struct has no WIRE_FIELDS, so its fields can be reordered or widened without changing a
    // message.
    std::string AccountName;
    std::string AccountPass;  // a digest
    uint64_t AccountID = 0;
    std::string CharName;
    uint32_t Com = 0;
    uint32_t ComAdd = 0;
    float Atk = 0;
    float AtkAdd = 0;
    float Def = 0;
    float DefAdd = 0;
    float Crit = 0;
    float CritAdd = 0;
    float Resist = 0;
    float ResistAdd = 0;
    float Avoid = 0;
    float AvoidAdd = 0;
    float Accurate = 0;
    float AccurateAdd = 0;
    uint64_t AllianceID = 0;  // 0 outside an alliance
    std::string AllianceName;
    uint32_t nHeadID = 0;
    uint32_t Level = 0;
    uint32_t LevelRank = 0;
    uint32_t Vip = 0;
    uint32_t VipPoint = 0;
    uint32_t ContinuesLoginDay = 0;
    uint32_t Exp = 0;  // within the level
    uint32_t Diamond = 0;
    uint32_t Medal = 0;
    uint32_t Gold = 0;
    uint32_t Food = 0;
    uint32_t Wood = 0;
    uint32_t Ore = 0;
    uint32_t PosX = 0;
    uint32_t PosY = 0;
    uint32_t FreeDrawLotteryNum = 0;
    std::string Signature;
    int32_t ProtectEndTime = 0;
    uint32_t AddBuildNum = 0;  // build queues bought
    uint32_t TotalBuildNum = 0;
    int32_t NotificationID = 0;  // the newest announcement read
    uint32_t TotalDiamond = 0;   // ever bought
    uint32_t VictorPath = 0;
    uint32_t WorldConquest = 0;
    uint8_t BindMail = 0;
    uint8_t ShowVip = 0;
    int32_t NewbieGuideStep = 0;  // above 0 once the guide is done
    uint32_t FriendBuyTimes = 0;
    uint32_t UIGuideID = 0;  // not 0 once the guide quests are done
    // The sense runs against the name: 0 is the value under which the reports are shown.
    uint8_t ShowScout = 0;   // 1 when the player's own scout reports are switched off

    // Food, wood, ore or gold; 0 for any other type.
    uint32_t Resource(RESOURCE_TYPE type) const;
    // The amount is unsigned, so a caller that works out what is left must compare first: 100 -
    // 150 would arrive here as 4294967246.
    void SetResource(RESOURCE_TYPE type, uint32_t amount);
};

using CTS_GAMECMD_GET_CHAR_ATB_T = BareRequest<GAME_MSG::GAMECMD_GET_CHAR_ATB>;

// The number that ends a name follows the wire order, and a text uses up two of them. So szName4
// comes straight after nAccountID2, and szGuildName27 straight after nGuildID25, with no field
// lost between.
struct STC_GAMECMD_GET_CHAR_ATB_T {
    int32_t nRst1 = 0;
    uint64_t nAccountID2 = 0;
    FixedText<32> szName4;
    uint32_t nLastLoginTime5 = 0;
    uint32_t nLastLogoutTime6 = 0;
    uint32_t nFood7 = 0;
    uint32_t nWood8 = 0;
    uint32_t nOre9 = 0;
    uint32_t nGold10 = 0;
    uint32_t nDiamond11 = 0;
    uint32_t nTotalDiamond12 = 0;
    uint32_t nLevel13 = 0;
    uint32_t nExp14 = 0;
    uint32_t nHeadID15 = 0;
    uint32_t nPosX16 = 0;
    uint32_t nPosY17 = 0;
    uint32_t nVip18 = 0;
    uint32_t nVipPoint19 = 0;
    uint8_t bVipDisplay20 = 0;
    uint8_t bBinded21 = 0;
    uint32_t nNotificationID22 = 0;
    uint32_t nGuideStep23 = 0;
    uint32_t nAddBuildNum24 = 0;
    uint64_t nGuildID25 = 0;
    FixedText<32> szGuildName27;
    FixedText<128> szSignature29;
    uint32_t nTotalBuildNum30 = 0;
    uint32_t nFriendBuyTimes31 = 0;
    uint8_t bGuideQuestFinished32 = 0;
    uint8_t bCloseSelfScoutMail33 = 0;
    // A new field has to be added to this list as well as to the struct, at the place that the
    // other end expects.
    WIRE_FIELDS(nRst1, nAccountID2, szName4, nLastLoginTime5, nLastLogoutTime6, nFood7, nWood8, nOre9, nGold10,
                nDiamond11, nTotalDiamond12, nLevel13, nExp14, nHeadID15, nPosX16, nPosY17, nVip18, nVipPoint19,
                bVipDisplay20, bBinded21, nNotificationID22, nGuideStep23, nAddBuildNum24, nGuildID25, szGuildName27,
                szSignature29, nTotalBuildNum30, nFriendBuyTimes31, bGuideQuestFinished32, bCloseSelfScoutMail33);
};
// The 21 four-byte fields make 84, the two 64-bit ids 16, the three texts 192 and the four flags
// 4, which gives 296. A FixedText counts at its full width, however short its content.
static_assert(WireSize<STC_GAMECMD_GET_CHAR_ATB_T>() == 296);

using CTS_GAMECMD_GET_SIMPLE_CHAR_ATB_T = BareRequest<GAME_MSG::GAMECMD_GET_SIMPLE_CHAR_ATB>;

// Also pushed whenever the stock or the experience has changed.
struct STC_GAMECMD_GET_SIMPLE_CHAR_ATB_T {
    // Since this message may also arrive unasked, its handler cannot count on a request waiting
    // for it.
    int32_t nRst1 = 0;
    uint64_t nAccountID2 = 0;
    uint32_t nFood3 = 0;
    uint32_t nWood4 = 0;
    uint32_t nOre5 = 0;
    uint32_t nGold6 = 0;
    uint32_t nDiamond7 = 0;
    uint32_t nLevel8 = 0;
    uint32_t nExp9 = 0;
    WIRE_FIELDS(nRst1, nAccountID2, nFood3, nWood4, nOre5, nGold6, nDiamond7, nLevel8, nExp9);
};
// 4 + 8 + 7 * 4 = 40. In memory a compiler may leave a gap before the 64-bit id, so sizeof is no
// substitute for WireSize.
static_assert(WireSize<STC_GAMECMD_GET_SIMPLE_CHAR_ATB_T>() == 40);

using CTS_GAMECMD_GET_KICK_CLIENT_ALL_T = BareRequest<GAME_MSG::GAMECMD_GET_KICK_CLIENT_ALL>;

// Buff3 is split at each "," and then at the "*": "a*1,a*2" retires two versions of one
// application. Neither sign may occur within an id or a version.
struct STC_GAMECMD_GET_KICK_CLIENT_ALL_T {
    int32_t nRst1 = 0;
    std::string Buff3;  // the retired clients: "application id*version", joined by ","
    WIRE_FIELDS(nRst1, Buff3);
};

struct CTS_GAMECMD_GET_PLAYER_CARD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GET_PLAYER_CARD;
    uint64_t nAccountID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nAccountID3);
};
// 1 + 4 + 8 = 13, which also shows that a GAME_MSG takes four bytes.
static_assert(WireSize<CTS_GAMECMD_GET_PLAYER_CARD_T>() == 13);

// It has the army force, which the character reply lacks, but no stock, experience or position, so
// it cannot stand in for that reply.
struct STC_GAMECMD_GET_PLAYER_CARD_T {
    int32_t nRst1 = 0;
    uint64_t nAccountID2 = 0;
    FixedText<32> szName4;
    uint32_t nLevel5 = 0;
    uint32_t nHeadID6 = 0;
    uint32_t nVip7 = 0;
    uint8_t bVipDisplay8 = 0;
    uint32_t nArmyForce9 = 0;
    uint64_t nGuildID10 = 0;
    FixedText<32> szGuildName12;
    WIRE_FIELDS(nRst1, nAccountID2, szName4, nLevel5, nHeadID6, nVip7, bVipDisplay8, nArmyForce9, nGuildID10,
                szGuildName12);
};
static_assert(WireSize<STC_GAMECMD_GET_PLAYER_CARD_T>() == 101);

struct CTS_GAMECMD_SET_VIP_DISPLAY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_SET_VIP_DISPLAY;
    uint8_t bDisplay3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, bDisplay3);
};
static_assert(WireSize<CTS_GAMECMD_SET_VIP_DISPLAY_T>() == 6);

using STC_GAMECMD_SET_VIP_DISPLAY_T = BareReply;

struct CTS_GAMECMD_CLOSE_SELF_SCOUT_MAIL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CLOSE_SELF_SCOUT_MAIL;
    uint8_t bClose3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, bClose3);
};
static_assert(WireSize<CTS_GAMECMD_CLOSE_SELF_SCOUT_MAIL_T>() == 6);

// The switch comes back with the result, so the handler need not remember what was asked for.
struct STC_GAMECMD_CLOSE_SELF_SCOUT_MAIL_T {
    int32_t nRst1 = 0;
    uint8_t bClose2 = 0;
    WIRE_FIELDS(nRst1, bClose2);
};
static_assert(WireSize<STC_GAMECMD_CLOSE_SELF_SCOUT_MAIL_T>() == 5);

// Redeems a gift code.
struct CTS_GAMECMD_USE_CARD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_USE_CARD;
    FixedText<17> szCard4;
    WIRE_FIELDS(nCmd1, nGameCmd2, szCard4);
};
// 1 + 4 + 17 = 22 for any gift code, as the text has a fixed width.
static_assert(WireSize<CTS_GAMECMD_USE_CARD_T>() == 22);

struct STC_GAMECMD_USE_CARD_T {
    // Three codes, -10, -12 and -1010, bear the name of a card already used; a message for that
    // case has to cover all three.
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_CHECK_ERROR = -1,
        RST_ALREADY_USED = -10,
        RST_TYPE_NOT_EXISTS = -11,
        RST_ALREADY_USED_1 = -12,
        RST_ACCOUNT_USED_FULL = -20,
        RST_CHAR_USED_FULL = -21,
        RST_ALREADY_USED_2 = -1010,
        RST_ADD_MAIL_FAIL = -1011,
    };

    // The braces set this to 0, which is RST_OK: a reply that was never filled in reads as a
    // success.
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

// The VIP display switch of the older generation of commands.
namespace CTSCMD {

// A scoped enum with a fixed underlying type can be braced from a plain number, so 193 needs no
// enumerator in GAME_MSG. Being inline, the constant can sit in a header that many sources
// include.
inline constexpr GAME_MSG CTS_GAMECMD_OPERATE_SET_VIP_DISPLAY{193};

// Apart from the command number this has the same layout and the same 6 bytes as
// CTS_GAMECMD_SET_VIP_DISPLAY_T, so only nGameCmd2 tells the two apart.
struct CTS_GAMECMD_OPERATE_SET_VIP_DISPLAY_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = CTS_GAMECMD_OPERATE_SET_VIP_DISPLAY;
    uint8_t bVipDisplay3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, bVipDisplay3);
};
static_assert(WireSize<CTS_GAMECMD_OPERATE_SET_VIP_DISPLAY_T>() == 6);

// This generation sends the switch back after the result; the newer command answers with the
// shared BareReply instead.
struct STC_GAMECMD_OPERATE_SET_VIP_DISPLAY_T {
    enum class enum_rst : int32_t { RST_OK = 0, RST_DB_ERR = -200, RST_SQL_ERR = -201 };

    enum_rst nRst1{};
    uint8_t bVipDisplay2 = 0;
    WIRE_FIELDS(nRst1, bVipDisplay2);
};
static_assert(WireSize<STC_GAMECMD_OPERATE_SET_VIP_DISPLAY_T>() == 5);

}  // namespace CTSCMD
}  // namespace ostrevan
