/*
 * Lays out the records of the login channel: requests to log in, log out and create an account or
 * a character, and the results that come back. A record starts with a one-byte command that its
 * initializer presets, so the sender fills in the other fields. WIRE_FIELDS names the members in
 * wire order, and a WireSize assertion pins the byte count of every record but the logout. The
 * results share no numbering, so a result number has a meaning only within the record that brought
 * it.
 */
#pragma once

#include "records/game_command.h"

// The login channel: logging in, and creating accounts and characters. A password travels as the 32 hexadecimal digits
// of its MD5 digest.
namespace ostrevan {

struct QRN_CLIENT_LPGAMEPLAY_LOGIN_T {
    CTS_MSG nCmd1 = CTS_MSG::QRN_CLIENT_LPGAMEPLAY_LOGIN;
    FixedText<32> szAccount3;
    uint32_t nDeviceType4 = 0;
    uint32_t nAppID5 = 0;
    FixedText<64> szDeviceID7;
    std::string szPass9;
    // This list sets the order on the wire. Swapping two names changes the protocol while the size
    // stays the same, so the assertion below would not notice.
    WIRE_FIELDS(nCmd1, szAccount3, nDeviceType4, nAppID5, szDeviceID7, szPass9);
};
// 1 + 32 + 4 + 4 + 64 is 105, and szPass9 adds 4: a std::string counts four bytes here whatever it
// holds, so this is not the length of a filled record.
static_assert(WireSize<QRN_CLIENT_LPGAMEPLAY_LOGIN_T>() == 109);

struct QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T {
    CTS_MSG nCmd1 = CTS_MSG::QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT;
    FixedText<32> szAccountName3;
    // One byte more than the 32 digits, and a fixed width, unlike the string that carries the
    // password at login.
    FixedText<33> szPass5;
    FixedText<64> szDeviceID7;
    uint32_t nDeviceType8 = 0;
    uint8_t bUseRandomName9 = 0;  // the server chooses the account name
    int32_t nAppID10 = 0;
    WIRE_FIELDS(nCmd1, szAccountName3, szPass5, szDeviceID7, nDeviceType8, bUseRandomName9, nAppID10);
};
static_assert(WireSize<QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T>() == 139);

struct QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T {
    CTS_MSG nCmd1 = CTS_MSG::QRN_CLIENT_LPGAMEPLAY_CREATECHAR;
    FixedText<32> szName3;
    uint32_t nHeadID4 = 0;  // portrait, 1 to 8
    WIRE_FIELDS(nCmd1, szName3, nHeadID4);
};
static_assert(WireSize<QRN_CLIENT_LPGAMEPLAY_CREATECHAR_T>() == 37);

struct QRN_CLIENT_LPGAMEPLAY_LOGIN_BY_DEVICEID_T {
    CTS_MSG nCmd1 = CTS_MSG::QRN_CLIENT_LPGAMEPLAY_LOGIN_BY_DEVICEID;
    // The device takes the place of account and password, so it comes first here but after the
    // application ID in the login with a password.
    FixedText<64> szDeviceID3;
    uint32_t nDeviceType4 = 0;
    uint32_t nAppID5 = 0;
    WIRE_FIELDS(nCmd1, szDeviceID3, nDeviceType4, nAppID5);
};
static_assert(WireSize<QRN_CLIENT_LPGAMEPLAY_LOGIN_BY_DEVICEID_T>() == 73);

struct QRN_CLIENT_LPGAMEPLAY_LOGOUT_T {
    CTS_MSG nCmd1 = CTS_MSG::QRN_CLIENT_LPGAMEPLAY_LOGOUT;
    WIRE_FIELDS(nCmd1);
};

struct QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T {
    // Unlike every other result, success here is 1.
    enum class enum_rst : int32_t {
        // A value-initialized nRst2 is 0, which names no outcome, so an unfilled record does not
        // look like a success. The numbers have gaps and cannot index a table.
        QRN_LOGIN_RST_SUCCEED = 1,
        QRN_LOGIN_RST_BADACCOUNT = 2,
        QRN_LOGIN_RST_BADPASS = 3,
        QRN_LOGIN_RST_ALREADYINTHIS = 4,
        QRN_LOGIN_RST_ALREADYINOTHER = 5,
        QRN_LOGIN_RST_OTHEREER = 6,
        QRN_LOGIN_RST_REFUSED = 7,
        QRN_LOGIN_RST_LOGININPROCESS = 9,
        QRN_LOGIN_RST_NOCHAR = 12,
        QRN_LOGIN_RST_LOADCHAR = 14,
        QRN_LOGIN_RST_ACCOUNT_BANNED = 15,
        QRN_LOGIN_RST_DEVICE_BANNED = 16,
        QRN_LOGIN_RST_CHAR_BANNED = 17,
        QRN_LOGIN_RST_GROUP_ERR = 18,
        QRN_LOGIN_RST_DBERR = 241,
        QRN_LOGIN_RST_TRANSACTION_TIMEOUT = 246,
        QRN_LOGIN_RST_OUTOF_TRANSACTION = 247,
        QRN_LOGIN_RST_SQLERR = 254,
        QRN_LOGIN_RST_UNKNOWNERR = 255,
    };

    QRN_STC_MSG nCmd1 = QRN_STC_MSG::QRN_LPGAMEPLAY_CLIENT_LOGIN_RST;
    enum_rst nRst2{};
    FixedText<64> szDeviceID4;  // the device that the account is bound to
    FixedText<32> szAccount6;
    FixedText<33> szPass8;
    uint32_t nRealGroupID9 = 0;  // with GROUP_ERR, the server that the account lives on
    WIRE_FIELDS(nCmd1, nRst2, szDeviceID4, szAccount6, szPass8, nRealGroupID9);
};
static_assert(WireSize<QRN_LPGAMEPLAY_CLIENT_LOGIN_RST_T>() == 138);

struct QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T {
    enum class enum_rst : int32_t {
        // 0 is also what nRst2{} starts with, so an unfilled record reads as a success. Look at it
        // only after decoding.
        QRN_CHAR_CREATE_RST_OK = 0,
        QRN_CHAR_CREATE_RST_NAMEDUP = 1,
        QRN_CHAR_CREATE_RST_DB_ERR = 2,
        QRN_CHAR_CREATE_RST_SQL_ERR = 3,
        QRN_CHAR_CREATE_RST_TIMEOUT = 4,
        QRN_CHAR_CREATE_RST_ALREADYEXISTCHAR = 5,
        QRN_CHAR_CREATE_RST_WORLD_FULL = 6,
        QRN_CHAR_CREATE_RST_POSITION_DUP = 7,
        QRN_CHAR_CREATE_RST_NAME_INVALID = 8,
    };

    QRN_STC_MSG nCmd1 = QRN_STC_MSG::QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST;
    enum_rst nRst2{};
    WIRE_FIELDS(nCmd1, nRst2);
};
static_assert(WireSize<QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST_T>() == 5);

struct QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T {
    enum class enum_rst : int32_t {
        QRN_ACCOUNT_CREATE_RST_OK = 0,
        QRN_ACCOUNT_CREATE_RST_GS_CNTR_ERR = 1,
        QRN_ACCOUNT_CREATE_RST_DB_ERR = 2,
        QRN_ACCOUNT_CREATE_RST_SQL_ERR = 3,
        QRN_ACCOUNT_CREATE_RST_TIMEOUT = 4,
        // 5 is a duplicate account here but an existing character in the character result.
        QRN_ACCOUNT_CREATE_RST_DUP = 5,
        QRN_ACCOUNT_CREATE_RST_NAME_INVALID = 6,
        QRN_ACCOUNT_CREATE_RST_DEVICE_BANNED = 7,
        QRN_ACCOUNT_CREATE_RST_IP_BANNED = 8,
        QRN_ACCOUNT_CREATE_RST_DEVICE_ID_EXISTS = 9,
        QRN_ACCOUNT_CREATE_RST_DEVICE_ID_EXISTS_IN_OTHER_GROUP = 10,
    };

    QRN_STC_MSG nCmd1 = QRN_STC_MSG::QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST;
    enum_rst nRst2{};
    // A client that set bUseRandomName9 did not choose the name, so it has to take the name from
    // here and not from its own request.
    FixedText<32> szAccount4;
    WIRE_FIELDS(nCmd1, nRst2, szAccount4);
};
static_assert(WireSize<QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST_T>() == 37);

}  // namespace ostrevan
