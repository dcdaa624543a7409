#pragma once

#include "records/game_command.h"
#include "records/shared_types.h"

namespace ostrevan {

enum class march_enum : uint32_t { GO = 1, BACK = 2 };

// Offers of one resource for another, open to everybody.

struct MarketResourceDeal_Browse {
    uint64_t nEventID1 = 0;
    uint64_t nAccountID2 = 0;
    uint32_t nToolNum3 = 0;  // caravans
    RESOURCE_TYPE nResType4{};
    uint32_t nResNum5 = 0;
    RESOURCE_TYPE nRequireResType6{};
    uint32_t nRequireResNum7 = 0;
    float fBenefit8 = 0;
    uint32_t nTradeTime9 = 0;
    WIRE_FIELDS(nEventID1, nAccountID2, nToolNum3, nResType4, nResNum5, nRequireResType6, nRequireResNum7, fBenefit8,
                nTradeTime9);
};
static_assert(WireSize<MarketResourceDeal_Browse>() == 44);

struct CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_MARKET_RESOURCE_BROWSE;
    RESOURCE_TYPE nOfferResType3{};
    RESOURCE_TYPE nRequireResType4{};
    uint32_t nPage5 = 0;  // from 0
    uint32_t nPageSize6 = 0;
    uint8_t bSelf7 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nOfferResType3, nRequireResType4, nPage5, nPageSize6, bSelf7);
};
static_assert(WireSize<CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T>() == 22);

struct STC_GAMECMD_MARKET_RESOURCE_BROWSE_T {
    int32_t nRst1 = 0;
    uint32_t nLeftToolNum2 = 0;  // free caravans
    uint32_t nTotalNum3 = 0;
    int32_t nNum4 = 0;
    WIRE_FIELDS(nRst1, nLeftToolNum2, nTotalNum3, nNum4);
};
static_assert(WireSize<STC_GAMECMD_MARKET_RESOURCE_BROWSE_T>() == 16);

using OfferPage = WireList<&STC_GAMECMD_MARKET_RESOURCE_BROWSE_T::nNum4, MarketResourceDeal_Browse>;

struct CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_MARKET_RESOURCE_ADD_DEAL;
    RESOURCE_TYPE nResType3{};
    uint32_t nResNum4 = 0;
    RESOURCE_TYPE nRequireResType5{};
    uint32_t nRequireResNum6 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nResType3, nResNum4, nRequireResType5, nRequireResNum6);
};
static_assert(WireSize<CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T>() == 21);

struct STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        RES_TYPE_ERR = -1,
        REQUIRE_RES_TYPE_ERR = -2,
        BENEFIT_ERR = -3,
        TOOL_NOT_ENOUGH = -4,
        RES_SAME_TYPE = -5,
        RST_HELD_TOO_MANY = -6,  // this realm's own
        DEL_RES_FAIL = -10
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T>() == 4);

struct CTS_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_MARKET_RESOURCE_CANCEL_DEAL;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T>() == 13);

struct STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T {
    enum class enum_rst : int32_t { RST_OK = 0, DEAL_NOT_EXISTS = -1, RST_HELD_TOO_MANY = -2 };
    enum_rst nRst1{};
    uint64_t nEventID2 = 0;
    WIRE_FIELDS(nRst1, nEventID2);
};
static_assert(WireSize<STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T>() == 12);

struct CTS_GAMECMD_MARKET_RESOURCE_TRADE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_MARKET_RESOURCE_TRADE;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_MARKET_RESOURCE_TRADE_T>() == 13);

struct STC_GAMECMD_MARKET_RESOURCE_TRADE_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        DEAL_NOT_EXISTS = -1,
        TOOL_NOT_ENOUGH = -2,
        SELF_TRADE = -3,
        NOT_ONE_GUILD = -4,
        RST_HELD_TOO_MANY = -5,
        RST_PARTNER_HELD_TOO_MANY = -6,
        RES_NOT_ENOUGH = -10
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_MARKET_RESOURCE_TRADE_T>() == 4);

// One side's caravans on their way. The "Obj" fields are about the other side.
struct MarketResourceTrade {
    uint64_t nEventID1 = 0;
    uint64_t nTransactionID2 = 0;
    uint64_t nAccountID3 = 0;
    march_enum nMarchType4{};
    uint32_t nToolNum5 = 0;
    RESOURCE_TYPE nResType6{};
    uint32_t nResNum7 = 0;
    uint32_t nLeftTime8 = 0;
    uint32_t nTotalTime9 = 0;
    uint32_t nHeadID10 = 0;
    uint32_t nObjHeadID11 = 0;
    RESOURCE_TYPE nObjResType12{};
    uint32_t nObjResNum13 = 0;
    uint32_t nObjToolNum14 = 0;
    WIRE_FIELDS(nEventID1, nTransactionID2, nAccountID3, nMarchType4, nToolNum5, nResType6, nResNum7, nLeftTime8,
                nTotalTime9, nHeadID10, nObjHeadID11, nObjResType12, nObjResNum13, nObjToolNum14);
};
static_assert(WireSize<MarketResourceTrade>() == 68);

using CTS_GAMECMD_MARKET_RESOURCE_GET_TRADE_T = BareRequest<GAME_MSG::GAMECMD_MARKET_RESOURCE_GET_TRADE>;

struct STC_GAMECMD_MARKET_RESOURCE_GET_TRADE_T {
    int32_t nRst1 = 0;
    int32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_MARKET_RESOURCE_GET_TRADE_T>() == 8);

using TradeList = WireList<&STC_GAMECMD_MARKET_RESOURCE_GET_TRADE_T::nNum2, MarketResourceTrade>;

// Requests for a resource, open to the asker's alliance.

struct GuildMarketResourceDeal_Browse {
    uint64_t nEventID1 = 0;
    uint64_t nCharID2 = 0;
    RESOURCE_TYPE nRequireResType3{};
    uint32_t nRequireResNum4 = 0;
    uint32_t nTradeTime5 = 0;
    FixedText<32> szName7;
    WIRE_FIELDS(nEventID1, nCharID2, nRequireResType3, nRequireResNum4, nTradeTime5, szName7);
};
static_assert(WireSize<GuildMarketResourceDeal_Browse>() == 60);

struct CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_BROWSE;
    RESOURCE_TYPE nRequireResType3{};
    uint32_t nPage4 = 0;
    uint32_t nPageSize5 = 0;
    uint8_t bSelf6 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nRequireResType3, nPage4, nPageSize5, bSelf6);
};
static_assert(WireSize<CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T>() == 18);

struct STC_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T {
    int32_t nRst1 = 0;
    uint32_t nLeftToolNum2 = 0;
    uint32_t nCurDealNum3 = 0;  // the player's open requests
    uint32_t nTradedNum4 = 0;   // and those answered today
    uint32_t nTotalNum5 = 0;
    uint32_t nNum6 = 0;
    WIRE_FIELDS(nRst1, nLeftToolNum2, nCurDealNum3, nTradedNum4, nTotalNum5, nNum6);
};
static_assert(WireSize<STC_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T>() == 24);

using AllianceRequestPage =
    WireList<&STC_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T::nNum6, GuildMarketResourceDeal_Browse>;

struct CTS_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL;
    RESOURCE_TYPE nRequireResType3{};
    uint32_t nRequireResNum4 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nRequireResType3, nRequireResNum4);
};
static_assert(WireSize<CTS_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T>() == 13);

struct STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T {
    enum class enum_rst : int32_t {
        RST_OK = 0,
        TODAY_REQUIRE_FULL = -1,
        REQUIRE_RES_NUM_TOO_MUCH = -2,
        REQUIRE_RES_TYPE_ERR = -3
    };
    enum_rst nRst1{};
    WIRE_FIELDS(nRst1);
};
static_assert(WireSize<STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T>() == 4);

struct CTS_GAMECMD_GUILD_MARKET_RESOURCE_CANCEL_DEAL_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_CANCEL_DEAL;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_GUILD_MARKET_RESOURCE_CANCEL_DEAL_T>() == 13);

using STC_GAMECMD_GUILD_MARKET_RESOURCE_CANCEL_DEAL_T = STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T;

struct CTS_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T {
    uint8_t nCmd1 = kGameCommand;
    GAME_MSG nGameCmd2 = GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_TRADE;
    uint64_t nEventID3 = 0;
    WIRE_FIELDS(nCmd1, nGameCmd2, nEventID3);
};
static_assert(WireSize<CTS_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T>() == 13);

using STC_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T = STC_GAMECMD_MARKET_RESOURCE_TRADE_T;

struct GuildMarketResourceTrade {
    uint64_t nEventID1 = 0;
    uint64_t nTransactionID2 = 0;
    uint64_t nCharID3 = 0;
    march_enum nMarchType4{};
    uint32_t nToolNum5 = 0;
    RESOURCE_TYPE nResType6{};
    uint32_t nResNum7 = 0;
    uint32_t nLeftTime8 = 0;
    uint32_t nTotalTime9 = 0;
    uint32_t nHeadID10 = 0;
    uint32_t nObjHeadID11 = 0;
    FixedText<32> Objname13;
    WIRE_FIELDS(nEventID1, nTransactionID2, nCharID3, nMarchType4, nToolNum5, nResType6, nResNum7, nLeftTime8,
                nTotalTime9, nHeadID10, nObjHeadID11, Objname13);
};
static_assert(WireSize<GuildMarketResourceTrade>() == 88);

using CTS_GAMECMD_GUILD_MARKET_RESOURCE_GET_TRADE_T = BareRequest<GAME_MSG::GAMECMD_GUILD_MARKET_RESOURCE_GET_TRADE>;

struct STC_GAMECMD_GUILD_MARKET_RESOURCE_GET_TRADE_T {
    int32_t nRst1 = 0;
    uint32_t nNum2 = 0;
    WIRE_FIELDS(nRst1, nNum2);
};
static_assert(WireSize<STC_GAMECMD_GUILD_MARKET_RESOURCE_GET_TRADE_T>() == 8);

using AllianceTradeList = WireList<&STC_GAMECMD_GUILD_MARKET_RESOURCE_GET_TRADE_T::nNum2, GuildMarketResourceTrade>;

}  // namespace ostrevan
