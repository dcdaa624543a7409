#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/market_records.h"
#include "tables/city_tables.h"

namespace ostrevan {

// One party to a trade, and its caravans.
struct TradeSide {
    uint32_t HeadID = 0;
    std::string Name;        // known only in an alliance's trade
    march_enum MarchType{};  // 0 while none of its caravans is on the road
    uint32_t ToolNum = 0;
    RESOURCE_TYPE ResType{};
    uint32_t ResNum = 0;
    int64_t EndTime = 0;
    uint32_t TotalTime = 0;
};

struct ResourceTradingData {
    TradeSide From;  // the player
    TradeSide To;
};

// The market's lists, as the market window last asked for them.
class MarketManager {
public:
    static MarketManager& instance();

    void GetTradeResourceData(RESOURCE_TYPE from_type, RESOURCE_TYPE to_type, uint32_t page, uint32_t page_num,
                              bool my_offer);
    void GetTradeResourceDataRst(const OfferPage& reply);
    void AddResourceDeal(RESOURCE_TYPE from_res_type, uint32_t from_res_num, RESOURCE_TYPE to_res_type,
                         uint32_t to_res_num);
    void AddResourceDealRst(const STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T& reply);
    // After a reconnect: an offer refused for its caravans, whose count the fallen link never brought, is fitted to
    // them once the market has counted them again, as long as it is still on screen.
    void AskAgainOverTheNewLink();
    void CancelResourceDeal(uint64_t event_id);
    void CancelResourceDealRst(const STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T& reply);
    void TradeResource(uint64_t event_id);
    void TradeResourceRst(const STC_GAMECMD_MARKET_RESOURCE_TRADE_T& reply);
    void GetResourceTradingData();
    void GetResourceTradingDataRst(const TradeList& reply);

    void GetAllianceTradeResourceData(RESOURCE_TYPE req_type, uint32_t page, uint32_t page_num, bool my_offer);
    void GetAllianceTradeResourceDataRst(const AllianceRequestPage& reply);
    void RequestAllianceTrade(RESOURCE_TYPE res_type, uint32_t res_num);
    void RequestAllianceTradeRst(const STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T& reply);
    void CancelAllianceTrade(uint64_t event_id);
    void CancelAllianceTradeRst(const STC_GAMECMD_GUILD_MARKET_RESOURCE_CANCEL_DEAL_T& reply);
    void TradeAllianceResRequest(uint64_t event_id);
    void TradeAllianceResRequestRst(const STC_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T& reply);
    // He has left the alliance: its requests are no longer his to see or answer.
    void ForgetAllianceDeals();
    void GetAllianceResourceTradingData();
    void GetAllianceResourceTradingDataRst(const AllianceTradeList& reply);

    // What the free caravans can carry.
    uint64_t FreeCapacity() const { return uint64_t{left_caravan_num} * now_market_info.Capacity; }

    std::vector<MarketResourceDeal_Browse> resource_deal_list;
    std::vector<GuildMarketResourceDeal_Browse> guild_resource_deal_list;
    std::map<uint64_t, ResourceTradingData> resource_trading_map;  // by transaction
    std::vector<ResourceTradingData> alliance_resource_trading_list;
    uint32_t ressource_deal_total_num = 0;
    uint32_t alliance_deal_total_num = 0;
    uint32_t left_caravan_num = 0;
    // The player's requests that count against the day's limit: open, or answered.
    uint64_t finish_requst_num = 0;
    MarketInfo now_market_info;

private:
    void SetFreeCaravans(uint32_t count);
    // Offers and allies' requests are answered alike.
    bool ShortOfPrice(STC_GAMECMD_MARKET_RESOURCE_TRADE_T::enum_rst result) const;
    void TellSetOut();

    // The realm refused the offer being written for its caravans, and the market is asked how many are left: the link's
    // count of falls when it was asked, since an answer over a later link is no longer about that offer.
    std::optional<uint32_t> offer_awaits_caravans_;
    // What the offer last posted gives.
    RESOURCE_TYPE offered_type_{};
    // An offer posted whose answer has not come. Should the link fall first, the realm may have posted it: his newest
    // offer of its kind, over the new link, tells, if it was not among those he had seen.
    struct AwaitedOffer {
        RESOURCE_TYPE gives{};
        uint32_t gives_num = 0;
        RESOURCE_TYPE wants{};
        uint32_t wants_num = 0;
        uint64_t newest_seen = 0;  // the newest offer that the market had shown him
    };
    std::optional<AwaitedOffer> awaited_offer_;
    // The link's count of falls when his offers were asked to settle it.
    std::optional<uint32_t> offer_settles_;
    bool SettledOffer(const OfferPage& reply);

    // What his caravans carry off for the offer or the request that he last agreed to, told when the realm agrees.
    struct Load {
        RESOURCE_TYPE type{};
        uint32_t amount = 0;
    } agreed_;
};

}  // namespace ostrevan
