#pragma once

#include "records/record.h"

// The records that set up and frame a link, before any game record travels on it.
namespace ostrevan {

// A frame's base command.
enum class MSG_HEAD : uint8_t { MSG_EXCHANGE_KEY = 1, MSG_KA = 2, MSG_CLOSE = 3, MSG_DATA = 4 };

// A data frame's sub-command.
enum class SUBCMD : uint8_t {
    VARDO4Web_CLIENT_VARDO4WebINFO = 91,
    VARDO4Web_CLIENT_QUEUEINFO = 92,
    VARDO4Web_CLIENT_GOTOCLS4Web = 93,
    CLIENT_CLS4Web_DATA = 102,
    CLS4Web_CLIENT_DATA = 112,
};

struct CMN_MSG_HEAD_T {
    int32_t nSize1 = 0;  // bytes after the head
    int32_t CntrID2 = 0;
    WIRE_FIELDS(nSize1, CntrID2);
};
static_assert(WireSize<CMN_MSG_HEAD_T>() == 8);

struct CMN_MSG_BASE_T {
    MSG_HEAD Cmd1{};
    WIRE_FIELDS(Cmd1);
};

struct CMN_MSG_SUBCMD_T {
    SUBCMD SubCmd1{};
    WIRE_FIELDS(SubCmd1);
};

// Either server's greeting. The client's answer repeats it.
struct CMN_MSG_EXCHANGEKEY_T {
    int32_t CryptType1 = 0;
    int32_t KATimeout2 = 0;
    std::vector<uint8_t> szKey4;
    WIRE_FIELDS(CryptType1, KATimeout2, szKey4);
};

// The answer to the access server.
struct CMN_MSG_VARDO_EXCHANGEKEY_T : CMN_MSG_EXCHANGEKEY_T {
    int32_t TermType5 = 1;
    WIRE_FIELDS(CryptType1, KATimeout2, szKey4, TermType5);
};
static_assert(WireSize<CMN_MSG_VARDO_EXCHANGEKEY_T>() == 16);

// The answer to the logic server, with the ticket from the redirect.
struct CMN_MSG_CLS_EXCHANGEKEY_T : CMN_MSG_EXCHANGEKEY_T {
    int32_t ConID5 = 0;
    int32_t Password6 = 0;
    WIRE_FIELDS(CryptType1, KATimeout2, szKey4, ConID5, Password6);
};
static_assert(WireSize<CMN_MSG_CLS_EXCHANGEKEY_T>() == 20);

// The access server's records begin with their own sub-command: each is the whole unit of its frame.

struct VARDO4Web_CLIENT_VARDO4WebINFO_T {
    static constexpr int32_t SELF_NOTIFY_REFUSEALL = 1;

    SUBCMD nCmd1 = SUBCMD::VARDO4Web_CLIENT_VARDO4WebINFO;
    uint8_t nVerCmpMode2 = 0;
    FixedText<32> szVer4;
    int16_t nQueueSize5 = 0;
    int32_t nSelfNotify6 = 0;
    std::vector<uint8_t> info8;
    WIRE_FIELDS(nCmd1, nVerCmpMode2, szVer4, nQueueSize5, nSelfNotify6, info8);
};
static_assert(WireSize<VARDO4Web_CLIENT_VARDO4WebINFO_T>() == 44);

struct VARDO4Web_CLIENT_QUEUEINFO_T {
    SUBCMD nCmd1 = SUBCMD::VARDO4Web_CLIENT_QUEUEINFO;
    int32_t nChannel2 = 0;
    int32_t nQueueSize3 = 0;
    WIRE_FIELDS(nCmd1, nChannel2, nQueueSize3);
};
static_assert(WireSize<VARDO4Web_CLIENT_QUEUEINFO_T>() == 9);

struct VARDO4Web_CLIENT_GOTOCLS4Web_T {
    SUBCMD nCmd1 = SUBCMD::VARDO4Web_CLIENT_GOTOCLS4Web;
    uint16_t nPort2 = 0;
    int32_t IP3 = 0;  // unused: the logic server shares the access server's host
    int32_t nPassword4 = 0;
    int32_t nClientID5 = 0;
    WIRE_FIELDS(nCmd1, nPort2, IP3, nPassword4, nClientID5);
};
static_assert(WireSize<VARDO4Web_CLIENT_GOTOCLS4Web_T>() == 15);

}  // namespace ostrevan
