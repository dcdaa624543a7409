#pragma once

#include "records/game_command.h"

namespace ostrevan {

// Binds a mail address to the account, or changes its password. Passwords are digests.
template <GAME_MSG Command>
struct RegisterAccountRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    FixedText<32> szAccount4;
    std::string szPass6;
    std::string szOldPass8;  // empty when binding
    WIRE_FIELDS(nCmd1, nGameCmd2, szAccount4, szPass6, szOldPass8);
};

using CTS_GAMECMD_REGISTER_ACCOUNT_T = RegisterAccountRequest<GAME_MSG::GAMECMD_REGISTER_ACCOUNT>;
static_assert(WireSize<CTS_GAMECMD_REGISTER_ACCOUNT_T>() == 45);

struct STC_GAMECMD_REGISTER_ACCOUNT_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RST_NOT_EXIST = -1,
        RST_OLD_PASS_ERR = -10,
        RST_NAME_DUP = -20,
        RST_REGISTER_FAIL = -21,
        RST_PASS_TOO_LONG = -10000,
        RST_PASS_INVALID_LEN = -10001,
        RST_CONNECT_GS_FAIL = -10002,
        RST_INVALID_NAME = -10003,
    };

    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};

// The older generation of requests has its own numbers, which fall between those of GAME_MSG.
namespace CTSCMD {

inline constexpr GAME_MSG CTS_GAMECMD_OPERATE_REGISTER_ACCOUNT{184};
inline constexpr GAME_MSG CTS_GAMECMD_OPERATE_BIND_DEVICE{185};

using CTS_GAMECMD_OPERATE_REGISTER_ACCOUNT_T = RegisterAccountRequest<CTS_GAMECMD_OPERATE_REGISTER_ACCOUNT>;

struct CTS_GAMECMD_OPERATE_BIND_DEVICE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = CTS_GAMECMD_OPERATE_BIND_DEVICE;
    FixedText<64> szMAC4;
    WIRE_FIELDS(nCmd1, nGameCmd2, szMAC4);
};
static_assert(WireSize<CTS_GAMECMD_OPERATE_BIND_DEVICE_T>() == 69);

}  // namespace CTSCMD
}  // namespace ostrevan
