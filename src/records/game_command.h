#pragma once

#include "records/game_msg.h"
#include "records/record.h"
#include "records/shared_types.h"

// What every feature's records build on.
namespace ostrevan {

// The first byte of a record for the logic server.
enum class CTS_MSG : uint8_t {
    QRN_CLIENT_LPGAMEPLAY_LOGIN = 3,
    QRN_CLIENT_LPGAMEPLAY_CREATECHAR = 4,
    QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT = 5,
    QRN_CLIENT_LPGAMEPLAY_GAME_CMD = 6,
    QRN_CLIENT_LPGAMEPLAY_LOGOUT = 7,
    QRN_CLIENT_LPGAMEPLAY_LOGIN_BY_DEVICEID = 8,
};
using HEAD_MSG = CTS_MSG;

// The first byte of a record from the logic server.
enum class QRN_STC_MSG : uint8_t {
    QRN_LPGAMEPLAY_CLIENT_LOGIN_RST = 3,
    QRN_LPGAMEPLAY_CLIENT_CREATECHAR_RST = 4,
    QRN_LPGAMEPLAY_CLIENT_CREATEACCOUNT_RST = 5,
    QRN_LPGAMEPLAY_CLIENT_GAME_CMD = 6,
    QRN_LPGAMEPLAY_CLIENT_LOGOUT_RST = 7,
    QRN_LPGAMEPLAY_CLIENT_NOTIFY = 32,
};

inline constexpr uint8_t kGameCommand = static_cast<uint8_t>(CTS_MSG::QRN_CLIENT_LPGAMEPLAY_GAME_CMD);

// Precedes every reply and notice. A request carries the same two fields itself.
struct QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2{};
    WIRE_FIELDS(nCmd1, nGameCmd2);
};
static_assert(WireSize<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>() == 5);

// A request with no fields of its own:
//     using CTS_GAMECMD_GET_STATUS_T = BareRequest<GAME_MSG::GAMECMD_GET_STATUS>;
template <GAME_MSG Command>
struct BareRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    WIRE_FIELDS(nCmd1, nGameCmd2);
};

// A reply that is only a result with no named failures. 0 is success.
struct BareReply {
    int32_t nRst1 = 0;
    WIRE_FIELDS(nRst1);
};

}  // namespace ostrevan
