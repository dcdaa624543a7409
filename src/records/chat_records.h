/*
 * Lays out the requests that send a chat line to the world, to a guild or to one lord, and the
 * records that bring chat lines and notices back. Requests open with nCmd1 and nGameCmd2, whose
 * defaults already fit the type, so a caller fills in just the rest. The incoming records hold no
 * command number, so a reader must know the command before it can pick the record.
 */
#pragma once

#include "records/game_command.h"

namespace ostrevan {

inline constexpr size_t kMaxChatCharacters = 200;

template <GAME_MSG Command>
struct PublicChatRequest {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = Command;
    std::string szText4;
    std::vector<uint8_t> szExtData6;  // a forwarded battle report, as a MailUnit
    WIRE_FIELDS(nCmd1, nGameCmd2, szText4, szExtData6);
};

using CTS_GAMECMD_CHAT_WORLD_T = PublicChatRequest<GAME_MSG::GAMECMD_CHAT_WORLD>;
using CTS_GAMECMD_CHAT_GUILD_T = PublicChatRequest<GAME_MSG::GAMECMD_CHAT_GUILD>;
// 1 + 4 + 4 + 4 = 13: the text and the forwarded data count for four bytes each, whatever they
// hold.
static_assert(WireSize<CTS_GAMECMD_CHAT_WORLD_T>() == 13);

struct CTS_GAMECMD_CHAT_PRIVATE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_CHAT_PRIVATE;
    uint64_t nPeerAccountID3 = 0;
    FixedText<32> szTo5;
    std::string szText7;
    WIRE_FIELDS(nCmd1, nGameCmd2, nPeerAccountID3, szTo5, szText7);
};
static_assert(WireSize<CTS_GAMECMD_CHAT_PRIVATE_T>() == 49);

// These two have no reply: the recent lines arrive as if they had just been said.
using CTS_GAMECMD_GET_CHAT_WORLD_T = BareRequest<GAME_MSG::GAMECMD_GET_CHAT_WORLD>;
using CTS_GAMECMD_GET_CHAT_GUILD_T = BareRequest<GAME_MSG::GAMECMD_GET_CHAT_GUILD>;

// Guild lines share this type through an alias, so an overload cannot tell them from world lines;
// the command has to.
struct STC_GAMECMD_CHAT_WORLD_T {
    uint32_t nChatID1 = 0;
    FixedText<32> szFrom3;
    FixedText<32> szFromGuildName5;
    uint64_t nAccountID6 = 0;
    uint32_t nTime7 = 0;
    uint32_t nVip8 = 0;
    std::string szText10;
    std::vector<uint8_t> szExtData12;
    WIRE_FIELDS(nChatID1, szFrom3, szFromGuildName5, nAccountID6, nTime7, nVip8, szText10, szExtData12);
};
static_assert(WireSize<STC_GAMECMD_CHAT_WORLD_T>() == 92);

using STC_GAMECMD_CHAT_GUILD_T = STC_GAMECMD_CHAT_WORLD_T;

struct STC_GAMECMD_CHAT_PRIVATE_T {
    uint32_t nChatID1 = 0;
    FixedText<32> szFrom3;
    FixedText<32> szFromGuildName5;
    uint64_t nFromAccountID6 = 0;
    FixedText<32> szTo8;
    uint64_t nToAccountID9 = 0;
    uint32_t nTime10 = 0;
    uint32_t nVip11 = 0;
    std::string szText13;
    WIRE_FIELDS(nChatID1, szFrom3, szFromGuildName5, nFromAccountID6, szTo8, nToAccountID9, nTime10, nVip11, szText13);
};
// The sum is 4 + 32 + 32 + 8 + 32 + 8 + 4 + 4 + 4 = 128. Swapping two fields of equal width, such
// as the two account IDs, leaves it unchanged, so this check would not notice.
static_assert(WireSize<STC_GAMECMD_CHAT_PRIVATE_T>() == 128);

struct STC_GAMECMD_WORLD_NOTIFY_T {
    uint32_t nChatID1 = 0;
    uint32_t nTime2 = 0;
    std::string szText4;
    WIRE_FIELDS(nChatID1, nTime2, szText4);
};
static_assert(WireSize<STC_GAMECMD_WORLD_NOTIFY_T>() == 12);

}  // namespace ostrevan
