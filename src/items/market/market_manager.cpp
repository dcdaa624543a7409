/*
 * Sends the player's market requests and takes in the realm's answers, for the open market and for
 * the alliance's requests alike. A window calls a method here, which sends a message; the answer
 * comes back through the routes added at the end to the method of the same name with Rst. That
 * method reports a refusal, or stores the lists and caravan counts and then tells the market
 * window by name to redraw or to ask again. The windows read the stored lists directly, so these
 * must be complete before the window is told. An offer being posted is also followed across a
 * fallen link, by marks that hold the link's count of falls.
 */
#include "items/market/market_manager.h"

#include <algorithm>
#include <utility>

#include "city/building_manager.h"
#include "connection/loading_manager.h"
#include "connection/requests.h"
#include "connection/routes.h"
#include "connection/server_time.h"
#include "engine/window.h"
#include "foundation/common_data.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/prefab_name.h"
#include "foundation/reward_names.h"
#include "items/market/deal_wins.h"

namespace ostrevan {
namespace {

// The operation is the name of a MarketWin method, passed as text: renaming a method there means
// changing the strings here too.
void TellWindow(std::string_view operation) { ZelCmn::SendMessage(PrefabName::MarketWin, operation); }

// An offer or a request that is no longer there was taken or has lapsed: the caravans of a trade show which. Any
// other answer lists them again, as the window asks.
void Withdrawn(const STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T& reply, MB_TEXT gone, std::string_view list) {
    using enum STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T::enum_rst;
    // The callback keeps a view of the list's name, not a copy. Both callers pass string literals,
    // which last as long as the program.
    const auto ask_again = [list] { TellWindow(list); };
    // The list is not asked for again here, since the window moves on to the caravans tab, which
    // loads its own data.
    if (reply.nRst1 == DEAL_NOT_EXISTS) {
        Prompt(gone);
        return TellWindow("ChangeTradingPanel");
    }
    Refused(reply.nRst1, {{RST_HELD_TOO_MANY, MB_TEXT::WITHDRAW_HELD_TOO_MANY}}, {.ask_again = ask_again});
    // The withdrawn row is not taken out of the stored page; it goes when the list is fetched
    // anew.
    if (reply.nRst1 == RST_OK) ask_again();
}

// Serves both kinds of row, as each has nEventID1. The pointer leads into the page itself, so it
// must not be kept past the next answer that replaces that page.
template <class Deal>
const Deal* FindDeal(const std::vector<Deal>& page, uint64_t event_id) {
    const auto found = std::ranges::find(page, event_id, &Deal::nEventID1);
    return found == page.end() ? nullptr : &*found;
}

// Fills in the side whose caravans the record describes, and answers with the other one.
TradeSide& ConvertTradingData(const auto& record, uint64_t owner, ResourceTradingData& trade) {
    // The record's main fields describe the owner's caravans, its Obj fields the other party. If
    // the owner is the player, From is filled and To returned; otherwise the reverse. The time
    // left becomes a moment on the clock: 90 seconds left at 1000 gives an EndTime of 1090, so a
    // row drawn later still counts down rightly.
    const bool own = owner == CommonData::player_online_info.AccountID;
    (own ? trade.From : trade.To) = TradeSide{.HeadID = record.nHeadID10,
                                              .Name = {},
                                              .MarchType = record.nMarchType4,
                                              .ToolNum = record.nToolNum5,
                                              .ResType = record.nResType6,
                                              .ResNum = record.nResNum7,
                                              .EndTime = DataConvert::DateTimeToInt() + record.nLeftTime8,
                                              .TotalTime = record.nTotalTime9};
    // Just the portrait is set on the partner. Its march and times stay as they were, which lets a
    // second record of the same trade add to the first.
    TradeSide& partner = own ? trade.To : trade.From;
    partner.HeadID = record.nObjHeadID11;
    return partner;
}

}  // namespace

// Built at the first call and shared from then on, so the windows read the same lists that the
// answers fill.
MarketManager& MarketManager::instance() {
    static MarketManager manager;
    return manager;
}

// Count and market info are renewed together because FreeCapacity multiplies them: 3 free caravans
// that carry 500 each make 1500. A new market level therefore shows in these figures with the next
// answer that brings a count.
void MarketManager::SetFreeCaravans(uint32_t count) {
    left_caravan_num = count;
    now_market_info = ZelCmn::GetMarketInfo(BuildingManager::MarketLevel);
}

void MarketManager::GetTradeResourceData(RESOURCE_TYPE from_type, RESOURCE_TYPE to_type, uint32_t page,
                                         uint32_t page_num, bool my_offer) {
    // page_num is the number of rows on a page, not the number of pages; page says which one is
    // wanted, the first being 0.
    SendAndAwait(CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T{.nOfferResType3 = from_type,
                                                      .nRequireResType4 = to_type,
                                                      .nPage5 = page,
                                                      .nPageSize6 = page_num,
                                                      .bSelf7 = my_offer});
}

// He is told whether the offer that the link fell under was posted, and the window asks again for what it shows: the
// offer that went is among his, and its window closes; one that did not stays to be posted again.
bool MarketManager::SettledOffer(const OfferPage& reply) {
    // The mark is used up by the first page that comes, whether it matches or not. If the offers
    // were asked for at 2 falls and the count is now 3, the page belongs to a later link and is
    // handled as an ordinary one.
    if (!offer_settles_ || std::exchange(offer_settles_, std::nullopt) != LoadingManager::instance().GiveUps()) {
        return false;
    }
    // Taken out before the refusal is looked at, so a refused answer ends the wait as well and the
    // next reconnect does not ask about this offer again.
    const AwaitedOffer offer = *std::exchange(awaited_offer_, std::nullopt);
    // True even when refused: the page was asked for to settle the offer, and the caller must not
    // store it as the window's list.
    if (Refused(reply.head.nRst1)) return true;
    SetFreeCaravans(reply.head.nLeftToolNum2);
    const auto* newest = reply.units.empty() ? nullptr : &reply.units.front();
    // The number must be higher than those seen before, since he may have an older offer with the
    // same resources and amounts. With 40 as the newest seen, a matching row 41 is the offer just
    // posted, while a matching row 40 is its older twin.
    if (newest && newest->nEventID1 > offer.newest_seen && newest->nResType4 == offer.gives &&
        newest->nResNum5 == offer.gives_num && newest->nRequireResType6 == offer.wants &&
        newest->nRequireResNum7 == offer.wants_num) {
        ZelCmn::SendMessage(PrefabName::MarketOfferWin, "DismissPanel");
        Prompt(MB_TEXT::OFFER_POSTED_AS_LINK_FELL, ZelCmn::GetNumStr(offer.gives_num), ZelCmn::GetResName(offer.gives),
               ZelCmn::GetNumStr(offer.wants_num), ZelCmn::GetResName(offer.wants));
    } else {
        Warn(MB_TEXT::LINK_FELL_NOT_DONE);
    }
    // This answer holds one row at most, under the offer's own filter, so it never reaches
    // resource_deal_list; the window fetches its page by its own filter instead.
    TellWindow("GetResourceDealData");
    return true;
}

void MarketManager::GetTradeResourceDataRst(const OfferPage& reply) {
    if (SettledOffer(reply)) return;
    // An empty mark equals no count, so an ordinary page gives false here. The mark is cleared
    // before the refusal check, so that it cannot colour a later page.
    const bool offer_refused =
        std::exchange(offer_awaits_caravans_, std::nullopt) == LoadingManager::instance().GiveUps();
    if (Refused(reply.head.nRst1, {}, offer_refused ? MB_TEXT::OFFER_CARAVANS_CANNOT_CARRY : MB_TEXT::REFUSED_NOW)) {
        return;
    }
    // Must come before the window is told: its rows compare each price with the free capacity, and
    // so does an offer being fitted.
    SetFreeCaravans(reply.head.nLeftToolNum2);
    ressource_deal_total_num = reply.head.nTotalNum3;
    resource_deal_list = reply.units;
    TellWindow("RefreshData");
    // An offer being written counts the free caravans; what was typed in it stays, unless the realm refused it for
    // them.
    auto* offer = MarketOfferWin::Find();
    // FitFreeCaravans works from the count stored above. If the offer window has been closed
    // meanwhile, there is nothing to fit and the player is just told why the offer failed.
    if (offer && offer_refused) return offer->FitFreeCaravans();
    if (offer_refused) return Prompt(MB_TEXT::OFFER_CARAVANS_CANNOT_CARRY);
    ZelCmn::SendMessage(PrefabName::MarketOfferWin, "RefreshBenefit");
}

void MarketManager::AddResourceDeal(RESOURCE_TYPE from_res_type, uint32_t from_res_num, RESOURCE_TYPE to_res_type,
                                    uint32_t to_res_num) {
    // Kept apart from the awaited offer, which the answer clears before a shortage of this
    // resource is reported.
    offered_type_ = from_res_type;
    uint64_t newest_seen = 0;
    // Looks through the page held now, whoever made the offers on it. An empty page leaves 0,
    // which any higher number passes.
    for (const auto& deal : resource_deal_list) newest_seen = std::max(newest_seen, deal.nEventID1);
    // Remembered for settling only if SendAndAwait returns true.
    if (SendAndAwait(CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T{.nResType3 = from_res_type,
                                                            .nResNum4 = from_res_num,
                                                            .nRequireResType5 = to_res_type,
                                                            .nRequireResNum6 = to_res_num})) {
        awaited_offer_ = AwaitedOffer{from_res_type, from_res_num, to_res_type, to_res_num, newest_seen};
    }
}

void MarketManager::AddResourceDealRst(const STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T& reply) {
    // Any answer, a refusal included, settles the offer, so a link that falls later has nothing to
    // ask about it.
    awaited_offer_.reset();
    // A refused offer keeps what was typed, to be tried again. The caravans that the offer counted as free may have set
    // out since: the market is asked again, and brings how many are left, which the offer then says it fits.
    using enum STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst;
    // Both windows are needed: the offer window to be fitted, the market window to ask for the
    // count. Without either, the same result is reported through the table below.
    if (reply.nRst1 == TOOL_NOT_ENOUGH && MarketOfferWin::Find() && Object::Find(PrefabName::MarketWin)) {
        // The mark is set before the window asks, so that the page which answers finds it.
        offer_awaits_caravans_ = LoadingManager::instance().GiveUps();
        return TellWindow("GetResourceDealData");
    }
    // The stock was spent elsewhere before the realm took it: the offer follows the realm's record of it, which comes.
    if (reply.nRst1 == DEL_RES_FAIL) return Warn(MB_TEXT::NOT_ENOUGH_RES_TRADE, ZelCmn::GetResName(offered_type_));
    if (Refused(reply.nRst1,
                {{RST_HELD_TOO_MANY, MB_TEXT::OFFER_RETURN_HELD_TOO_MANY},
                 {TOOL_NOT_ENOUGH, MB_TEXT::OFFER_CARAVANS_CANNOT_CARRY, Refusal::Gone}},
                {.otherwise = MB_TEXT::MAKE_OFFER_FAILED, .ask_again = [] { TellWindow("GetResourceDealData"); }})) {
        return;
    }
    TellWindow("GetResourceDealData");
    ZelCmn::SendMessage(PrefabName::MarketOfferWin, "DismissPanel");
}

void MarketManager::AskAgainOverTheNewLink() {
    // An offer without an answer comes first: whether it was posted must be known before anything
    // is fitted to the caravans, so that mark is dropped.
    if (awaited_offer_) {
        offer_awaits_caravans_.reset();
        offer_settles_ = LoadingManager::instance().GiveUps();
        // One row is enough, as SettledOffer looks at the front row alone. The request goes out
        // directly rather than through the window, whose filters and page may hide the offer.
        constexpr uint32_t kNewestOnly = 1;
        SendAndAwait(CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T{.nOfferResType3 = awaited_offer_->gives,
                                                          .nRequireResType4 = awaited_offer_->wants,
                                                          .nPage5 = 0,
                                                          .nPageSize6 = kNewestOnly,
                                                          .bSelf7 = true});
        return;
    }
    if (!std::exchange(offer_awaits_caravans_, std::nullopt)) return;
    if (!MarketOfferWin::Find() || !Object::Find(PrefabName::MarketWin)) return;
    // The mark is renewed with the present count. One set at 1 fall would not match a page that
    // arrives after the second, and the offer would not be fitted.
    offer_awaits_caravans_ = LoadingManager::instance().GiveUps();
    TellWindow("GetResourceDealData");
}

void MarketManager::CancelResourceDeal(uint64_t event_id) {
    // The stored page is left as it is until the realm answers.
    SendAndAwait(CTS_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T{.nEventID3 = event_id});
}

void MarketManager::CancelResourceDealRst(const STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T& reply) {
    Withdrawn(reply, MB_TEXT::MARKET_OWN_OFFER_TAKEN, "GetResourceDealData");
}

void MarketManager::TradeResource(uint64_t event_id) {
    const auto* offer = FindDeal(resource_deal_list, event_id);
    // The price is copied now because the page may be replaced before the answer comes. An offer
    // that is not on the page gives an amount of 0, which keeps the later messages from naming a
    // price.
    agreed_ = offer ? Load{offer->nRequireResType6, offer->nRequireResNum7} : Load{};
    SendAndAwait(CTS_GAMECMD_MARKET_RESOURCE_TRADE_T{.nEventID3 = event_id});
}

// The realm finds the stock short: its word names what is short, as the row does not warn of it itself.
bool MarketManager::ShortOfPrice(STC_GAMECMD_MARKET_RESOURCE_TRADE_T::enum_rst result) const {
    // With no known price it returns false, and the caller's general refusal speaks instead.
    if (result != STC_GAMECMD_MARKET_RESOURCE_TRADE_T::enum_rst::RES_NOT_ENOUGH || agreed_.amount == 0) return false;
    Warn(MB_TEXT::NOT_ENOUGH_RES_TRADE, ZelCmn::GetResName(agreed_.type));
    return true;
}

// The trade cannot be undone: he is told what it cost him before the caravans tab shows them on the road.
void MarketManager::TellSetOut() {
    if (agreed_.amount > 0) {
        Prompt(MB_TEXT::CARAVANS_SET_OUT, ZelCmn::GetNumStr(agreed_.amount), ZelCmn::GetResName(agreed_.type));
    }
    // The tab changes even when no price was known and nothing was prompted.
    TellWindow("ChangeTradingPanel");
}

void MarketManager::TradeResourceRst(const STC_GAMECMD_MARKET_RESOURCE_TRADE_T& reply) {
    using enum STC_GAMECMD_MARKET_RESOURCE_TRADE_T::enum_rst;
    // Comes first because it gives its own warning; going on to the table would report the same
    // result twice.
    if (ShortOfPrice(reply.nRst1)) return;
    if (Refused(reply.nRst1,
                {// Taken by another lord, or withdrawn by its owner: the realm answers both alike.
                 {DEAL_NOT_EXISTS, MB_TEXT::OFFER_NO_LONGER_OPEN, Refusal::Gone},
                 // The caravans that the market counted as free have set out since: it is asked again.
                 {TOOL_NOT_ENOUGH, MB_TEXT::CARAVANS_CANNOT_CARRY, Refusal::Gone},
                 {RST_HELD_TOO_MANY, MB_TEXT::TRADE_HELD_TOO_MANY},
                 {RST_PARTNER_HELD_TOO_MANY, MB_TEXT::PARTNER_HELD_TOO_MANY}},
                {.ask_again = [] { TellWindow("GetResourceDealData"); }})) {
        return;
    }
    TellSetOut();
}

void MarketManager::GetResourceTradingData() { SendAndAwait(CTS_GAMECMD_MARKET_RESOURCE_GET_TRADE_T{}); }

void MarketManager::GetResourceTradingDataRst(const TradeList& reply) {
    if (Refused(reply.head.nRst1)) return;
    // Cleared first, since the loop finds or creates entries by transaction. Two records of one
    // trade meet in one entry: each writes its owner's side whole, and on the partner's side just
    // the portrait and the load. Whichever comes first, both sides keep their own march and times.
    resource_trading_map.clear();
    for (const MarketResourceTrade& record : reply.units) {
        TradeSide& partner =
            ConvertTradingData(record, record.nAccountID3, resource_trading_map[record.nTransactionID2]);
        partner.ToolNum = record.nObjToolNum14;
        partner.ResType = record.nObjResType12;
        partner.ResNum = record.nObjResNum13;
    }
    TellWindow("RefreshData");
}

void MarketManager::GetAllianceTradeResourceData(RESOURCE_TYPE req_type, uint32_t page, uint32_t page_num,
                                                 bool my_offer) {
    SendAndAwait(CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T{
        .nRequireResType3 = req_type, .nPage4 = page, .nPageSize5 = page_num, .bSelf6 = my_offer});
}

void MarketManager::GetAllianceTradeResourceDataRst(const AllianceRequestPage& reply) {
    if (Refused(reply.head.nRst1)) return;
    SetFreeCaravans(reply.head.nLeftToolNum2);
    alliance_deal_total_num = reply.head.nTotalNum5;
    // Widened before adding, so the sum cannot wrap: 2 open and 3 answered requests count as 5.
    finish_requst_num = uint64_t{reply.head.nCurDealNum3} + reply.head.nTradedNum4;
    guild_resource_deal_list = reply.units;
    TellWindow("RefreshData");
}

void MarketManager::ForgetAllianceDeals() {
    guild_resource_deal_list.clear();
    alliance_deal_total_num = 0;
    // ListAllianceDeals rather than RefreshData, which would also prompt him to join an alliance.
    // It does nothing while another tab is shown.
    TellWindow("ListAllianceDeals");
}

void MarketManager::RequestAllianceTrade(RESOURCE_TYPE res_type, uint32_t res_num) {
    SendAndAwait(
        CTS_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T{.nRequireResType3 = res_type, .nRequireResNum4 = res_num});
}

void MarketManager::RequestAllianceTradeRst(const STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T& reply) {
    using enum STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst;
    // Checked before the other results, so that having left the alliance is not reported as a
    // failed request.
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    if (reply.nRst1 == TODAY_REQUIRE_FULL) return Warn(MB_TEXT::RES_REQUEST_FULL);
    if (Refused(reply.nRst1, {}, MB_TEXT::MAKE_OFFER_FAILED)) return;
    TellWindow("GetAllianceResourceDealData");
    ZelCmn::SendMessage(PrefabName::MarketAllianceRequestWin, "DismissPanel");
}

void MarketManager::CancelAllianceTrade(uint64_t event_id) {
    SendAndAwait(CTS_GAMECMD_GUILD_MARKET_RESOURCE_CANCEL_DEAL_T{.nEventID3 = event_id});
}

void MarketManager::CancelAllianceTradeRst(const STC_GAMECMD_GUILD_MARKET_RESOURCE_CANCEL_DEAL_T& reply) {
    // Passes the alliance's answer to the helper written for the market's, so the two reply types
    // must stay interchangeable.
    Withdrawn(reply, MB_TEXT::ALLIANCE_REQUEST_ANSWERED, "GetAllianceResourceDealData");
}

void MarketManager::TradeAllianceResRequest(uint64_t event_id) {
    const auto* request = FindDeal(guild_resource_deal_list, event_id);
    // The same agreed_ serves offers and requests, and holds the price of the last one he agreed
    // to.
    agreed_ = request ? Load{request->nRequireResType3, request->nRequireResNum4} : Load{};
    SendAndAwait(CTS_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T{.nEventID3 = event_id});
}

void MarketManager::TradeAllianceResRequestRst(const STC_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T& reply) {
    using enum STC_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T::enum_rst;
    if (RefusedAfterLeavingTheAlliance(reply.nRst1)) return;
    // The second check is skipped once the first has warned, so he gets one message.
    const bool refused = ShortOfPrice(reply.nRst1) ||
                         Refused(reply.nRst1, {{DEAL_NOT_EXISTS, MB_TEXT::REQUEST_NO_LONGER_OPEN, Refusal::Gone},
                                               // Either of them may have left: the one who did is told by the
                                               // alliance itself, so this says nothing of who it was.
                                               {NOT_ONE_GUILD, MB_TEXT::ASKER_NO_LONGER_ALLY, Refusal::Gone},
                                               {TOOL_NOT_ENOUGH, MB_TEXT::CARAVANS_CANNOT_CARRY, Refusal::Gone},
                                               {RST_PARTNER_HELD_TOO_MANY, MB_TEXT::PARTNER_HELD_TOO_MANY}});
    if (!refused) return TellSetOut();
    // Whatever the reason for the refusal, the list is fetched again, since the request or the
    // caravan count may have changed.
    TellWindow("GetAllianceResourceDealData");
}

void MarketManager::GetAllianceResourceTradingData() { SendAndAwait(CTS_GAMECMD_GUILD_MARKET_RESOURCE_GET_TRADE_T{}); }

void MarketManager::GetAllianceResourceTradingDataRst(const AllianceTradeList& reply) {
    if (Refused(reply.head.nRst1)) return;
    alliance_resource_trading_list.clear();
    for (const GuildMarketResourceTrade& record : reply.units) {
        // Without a march none of the record's caravans is on the road, so it gets no row.
        if (record.nMarchType4 == march_enum{}) continue;
        ResourceTradingData& trade = alliance_resource_trading_list.emplace_back();
        // The returned partner is not given a load, as here one party alone sends caravans. When
        // an ally is the sender, To is filled and From keeps a ToolNum of 0, by which the window
        // hides the player's lane.
        ConvertTradingData(record, record.nCharID3, trade);
        // The other party: whom the player's caravan goes to, or the ally who carries to him.
        trade.To.Name = record.Objname13;
    }
    TellWindow("RefreshData");
}

// Ties each answer to its method. A new request needs its line here as well. The page that settles
// an offer comes by the same browse route as an ordinary one, which is why that method checks its
// marks first.
void AddMarketRoutes(Routes& routes) {
    using enum GAME_MSG;
    routes.Add(GAMECMD_MARKET_RESOURCE_BROWSE, &MarketManager::GetTradeResourceDataRst);
    routes.Add(GAMECMD_MARKET_RESOURCE_ADD_DEAL, &MarketManager::AddResourceDealRst);
    routes.Add(GAMECMD_MARKET_RESOURCE_CANCEL_DEAL, &MarketManager::CancelResourceDealRst);
    routes.Add(GAMECMD_MARKET_RESOURCE_TRADE, &MarketManager::TradeResourceRst);
    routes.Add(GAMECMD_MARKET_RESOURCE_GET_TRADE, &MarketManager::GetResourceTradingDataRst);
    routes.Add(GAMECMD_GUILD_MARKET_RESOURCE_BROWSE, &MarketManager::GetAllianceTradeResourceDataRst);
    routes.Add(GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL, &MarketManager::RequestAllianceTradeRst);
    routes.Add(GAMECMD_GUILD_MARKET_RESOURCE_CANCEL_DEAL, &MarketManager::CancelAllianceTradeRst);
    routes.Add(GAMECMD_GUILD_MARKET_RESOURCE_TRADE, &MarketManager::TradeAllianceResRequestRst);
    routes.Add(GAMECMD_GUILD_MARKET_RESOURCE_GET_TRADE, &MarketManager::GetAllianceResourceTradingDataRst);
}

}  // namespace ostrevan
