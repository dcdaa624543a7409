// Offers, alliance requests and their caravans. A request is a deal that gives nothing and is open only to allies.

#include <algorithm>
#include <map>

#include "realm/core/feature.h"
#include "realm/core/pages.h"
#include "records/market_records.h"
#include "tables/city_tables.h"

namespace ostrevan::realm {
namespace {

using TradeResult = STC_GAMECMD_MARKET_RESOURCE_TRADE_T::enum_rst;
using CancelResult = STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T::enum_rst;

// The reply to a request has no result of its own for this; the client shows its general refusal.
constexpr auto kNoAlliance = static_cast<STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst>(-4);

// After this long a seeded lord takes a player's deal, if one can.
constexpr Seconds kNeighboursWait = 10 * 60;
// After this long a seeded lord whose offer was taken posts another.
constexpr Seconds kRestockWait = 60 * 60;

// An amount of 0 means that there is no load. That is how a request is told from an offer, and an
// ally's caravan from one in a trade.
struct Load {
    RESOURCE_TYPE type{};
    uint32_t amount = 0;
    uint32_t caravans = 0;

    Goods AsGoods() const { return Goods::Of(type, amount); }
};

// What a player's offer gives has left his stores by the time the deal is posted, so the deal
// itself holds the goods until it is taken or withdrawn. The wanted load has no caravans counted,
// since those are the taker's and depend on his market.
struct Deal {
    Lord* owner = nullptr;
    Load gives;
    Load wants;

    // No player's offer can look like a request, because Pack refuses an amount of 0.
    bool IsRequest() const { return gives.amount == 0; }
};

// The owner sends it and the partner receives the load. A trade makes two of these with the same
// deal id, each naming the other's load in partners_load. An answered request makes one, with that
// load empty.
struct Caravan {
    uint64_t deal = 0;
    Lord* owner = nullptr;
    Lord* partner = nullptr;
    Load load;
    Load partners_load;
    uint32_t seconds = 0;
    march_enum leg = march_enum::GO;
    TimerId timer = 0;
};

// Travel's callbacks hold a reference to their caravan, which a map keeps valid while others come
// and go. The maps are walked by id, so the page lists are newest first as long as ids grow.
struct Market {
    std::map<uint64_t, Deal> deals;
    std::map<uint64_t, Caravan> caravans;
};

// The day on which each of a lord's requests was answered.
struct Answered {
    std::vector<Seconds> days;
};

Market& MarketOf(Lord& lord) { return lord.realm.State<Market>(); }
const MarketInfo& LevelOf(const Lord& lord) { return ZelCmn::GetMarketInfo(lord.BuildingLevel(kMarket)); }

// The time for one way. A SpeedUp of 0.25 turns 1000 seconds into 800.
uint32_t TravelSeconds(const Lord& lord) {
    return static_cast<uint32_t>(static_cast<float>(CommonMB::MarketConfig_Cfg.TransportTime) /
                                 (1 + LevelOf(lord).SpeedUp));
}

// Caravans are tied up by a standing offer as well as on the road, and on the road until they are
// back, not just until they deliver. The result stops at 0 if more are busy than the market now
// has: 7 busy of 5 leaves none, where a plain subtraction would wrap.
uint32_t FreeCaravans(Lord& lord) {
    uint32_t busy = 0;
    for (const auto& [id, deal] : MarketOf(lord).deals) busy += deal.owner == &lord ? deal.gives.caravans : 0;
    for (const auto& [id, caravan] : MarketOf(lord).caravans)
        busy += caravan.owner == &lord ? caravan.load.caravans : 0;
    return LevelOf(lord).CaravanNum - std::min(busy, LevelOf(lord).CaravanNum);
}

// Nothing when the lord's free caravans cannot carry it.
std::optional<Load> Pack(Lord& lord, RESOURCE_TYPE type, uint32_t amount) {
    // In 64 bits, so that neither the product nor the rounding below can overflow.
    const uint64_t capacity = LevelOf(lord).Capacity;
    // A capacity of 0 is refused here too, which keeps the division below from dividing by zero.
    if (amount == 0 || amount > capacity * FreeCaravans(lord)) return std::nullopt;
    // Rounded up, as a part load needs a whole caravan: 2500 at a capacity of 1000 takes 3.
    return Load{type, amount, static_cast<uint32_t>((amount + capacity - 1) / capacity)};
}

// Runs once for each way. The first timer delivers and calls this again for the return, and the
// second removes the caravan. The entry must be in the map before the call.
void Travel(Realm& realm, uint64_t id) {
    Caravan& caravan = realm.State<Market>().caravans.at(id);
    caravan.timer = realm.After(caravan.seconds, [&realm, &caravan, id] {
        // The erase destroys the caravan that this callback refers to, so nothing may use it
        // afterwards.
        if (caravan.leg == march_enum::BACK) return void(realm.State<Market>().caravans.erase(id));
        Lord& partner = *caravan.partner;
        // The promise is released before the grant, or the load would find its own room taken.
        partner.promised_resources = partner.promised_resources - caravan.load.AsGoods();
        partner.Grant(caravan.load.AsGoods());
        // Turned before the next timer starts; otherwise that one would deliver the load again.
        caravan.leg = march_enum::BACK;
        Travel(realm, id);
    });
}

// Stores a copy under a new id, so the caller may pass a temporary. The goods must already have
// been paid for, since nothing is taken from the owner here.
void SendOut(const Caravan& caravan) {
    Realm& realm = caravan.owner->realm;
    const uint64_t id = realm.NewId();
    realm.State<Market>().caravans[id] = caravan;
    // Its load's room is kept while it travels, so nothing that comes meanwhile cuts it.
    caravan.partner->promised_resources = caravan.partner->promised_resources + caravan.load.AsGoods();
    Travel(realm, id);
}

bool AreAllies(const Lord& one, const Lord& other) { return one.alliance && one.alliance == other.alliance; }

void Post(const Deal& deal);
Deal SeededOffer(Lord& lord);

// All the checks come before the first change, and payment is the last of them, so a refusal
// leaves the deal standing and both stores untouched. Players and seeded lords take deals through
// the same path.
TradeResult Take(Lord& lord, uint64_t id) {
    auto& deals = MarketOf(lord).deals;
    const auto found = deals.find(id);
    if (found == deals.end()) return TradeResult::DEAL_NOT_EXISTS;
    // A copy, because the erase below destroys the entry while the deal is still needed.
    const Deal deal = found->second;
    if (deal.owner == &lord) return TradeResult::SELF_TRADE;
    if (deal.IsRequest() && !AreAllies(lord, *deal.owner)) return TradeResult::NOT_ONE_GUILD;
    // The caravans must find room for what they bring, as he holds now.
    if (!lord.HasRoomFor(deal.gives.AsGoods())) return TradeResult::RST_HELD_TOO_MANY;
    const auto load = Pack(lord, deal.wants.type, deal.wants.amount);
    if (!load) return TradeResult::TOOL_NOT_ENOUGH;
    // And so must what he sends, as the other lord holds now.
    if (!deal.owner->HasRoomFor(load->AsGoods())) return TradeResult::RST_PARTNER_HELD_TOO_MANY;
    if (!lord.Pay(load->AsGoods())) return TradeResult::RES_NOT_ENOUGH;

    // Erased before the caravans leave, so that the owner's are not counted both in the offer and
    // on the road.
    deals.erase(found);
    // The taker's caravan brings the owner what he wanted, for an offer and a request alike.
    SendOut({id, &lord, deal.owner, *load, deal.gives, TravelSeconds(lord)});
    if (deal.IsRequest()) {
        // Noted for the lord who asked, not the one who answered: it is his daily allowance that
        // this uses up.
        deal.owner->State<Answered>().days.push_back(lord.realm.Now() / kDay);
    } else {
        // The owner's goods were paid for when he posted the offer, so he is not charged again.
        // Both caravans take the taker's travel time and so arrive together.
        SendOut({id, deal.owner, &lord, deal.gives, *load, TravelSeconds(lord)});
        if (deal.owner->IsSeeded()) {
            // The capture refers to the lord himself and not to the local deal, which is gone when
            // the timer fires.
            lord.realm.After(kRestockWait, [&owner = *deal.owner] { Post(SeededOffer(owner)); });
        }
    }
    return TradeResult::RST_OK;
}

// What the offer holds goes back only where his storehouse can take all of it.
CancelResult Withdraw(Lord& lord, uint64_t id) {
    auto& deals = MarketOf(lord).deals;
    const auto found = deals.find(id);
    // Another lord's deal gets the same answer as one that is gone.
    if (found == deals.end() || found->second.owner != &lord) return CancelResult::DEAL_NOT_EXISTS;
    // Checked before anything is touched, so a refused withdrawal leaves the offer open to takers.
    // A request holds no goods, and none come back.
    if (!lord.HasRoomFor(found->second.gives.AsGoods())) return CancelResult::RST_HELD_TOO_MANY;
    lord.Grant(found->second.gives.AsGoods());
    deals.erase(found);
    return CancelResult::RST_OK;
}

// An offer whose time is up comes back, or stays posted until there is room for it.
void Lapse(Lord& lord, uint64_t id) {
    // A deal taken or withdrawn in the meantime gives DEAL_NOT_EXISTS, which ends the matter. Only
    // a full storehouse brings another try, after each kRestockWait.
    if (Withdraw(lord, id) == CancelResult::RST_HELD_TOO_MANY) {
        lord.realm.After(kRestockWait, [&lord, id] { Lapse(lord, id); });
    }
}

// Charges nothing, so Offer has to take the goods beforehand. A seeded lord's deal gets neither
// timer and stands until somebody takes it.
void Post(const Deal& deal) {
    Lord& lord = *deal.owner;
    const uint64_t id = lord.realm.NewId();
    MarketOf(lord).deals[id] = deal;
    if (lord.IsSeeded()) return;
    lord.realm.After(kNeighboursWait, [&lord, id] {
        // Tried once, and the first seeded lord who can take the deal ends the search. If it has
        // been taken or withdrawn before then, each Take finds nothing and changes nothing.
        for (Lord* other : lord.realm.Lords()) {
            if (other->IsSeeded() && Take(*other, id) == TradeResult::RST_OK) return;
        }
    });
    lord.realm.After(CommonMB::MarketConfig_Cfg.SysCancelTime, [&lord, id] { Lapse(lord, id); });
}

bool Matches(RESOURCE_TYPE filter, const Load& load) { return filter == RESOURCE_TYPE::ALL || filter == load.type; }

// Keeps one page of the units, newest first, and answers with how many there were.
template <class Unit>
uint32_t KeepPage(std::vector<Unit>& units, uint64_t page, uint64_t size) {
    size = std::min(size, kMostOnAPage);
    // Counted before the cut, since the client needs the number of all matches and not only of
    // those on the page.
    const auto total = static_cast<uint32_t>(units.size());
    std::ranges::reverse(units);
    // Pages count from 0. Of 25 units at 10 a page, page 2 drops 20 and keeps 5; a page past the
    // end drops everything and comes back empty.
    units.erase(units.begin(), units.begin() + static_cast<ptrdiff_t>(std::min<uint64_t>(page * size, total)));
    units.resize(std::min<uint64_t>(size, units.size()));
    return total;
}

OfferPage BrowseOffers(Lord& lord, const CTS_GAMECMD_MARKET_RESOURCE_BROWSE_T& request) {
    OfferPage reply{{.nLeftToolNum2 = FreeCaravans(lord)}};
    for (const auto& [id, deal] : MarketOf(lord).deals) {
        if (deal.IsRequest() || (request.bSelf7 && deal.owner != &lord)) continue;
        if (!Matches(request.nOfferResType3, deal.gives) || !Matches(request.nRequireResType4, deal.wants)) continue;
        const float rate = static_cast<float>(deal.gives.amount) / static_cast<float>(deal.wants.amount);
        // The travel time is the asker's own, since Take uses the taker's for both caravans.
        reply.units.push_back({id, deal.owner->id, deal.gives.caravans, deal.gives.type, deal.gives.amount,
                               deal.wants.type, deal.wants.amount, rate, TravelSeconds(lord)});
    }
    reply.head.nTotalNum3 = KeepPage(reply.units, request.nPage5, request.nPageSize6);
    return reply;
}

// Each check has its own result, and the goods are taken only after all of them. From then on they
// lie in the deal, not in the storehouse.
STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T Offer(Lord& lord, const CTS_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T& request) {
    using enum STC_GAMECMD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst;
    const MarketConfig& rules = CommonMB::MarketConfig_Cfg;
    const auto offered = static_cast<float>(request.nResNum4);
    const auto wanted = static_cast<float>(request.nRequireResNum6);
    if (!IsResource(request.nResType3)) return {RES_TYPE_ERR};
    if (!IsResource(request.nRequireResType5)) return {REQUIRE_RES_TYPE_ERR};
    if (request.nResType3 == request.nRequireResType5) return {RES_SAME_TYPE};
    // The wanted amount must lie between the two factors of the offered one: with factors of 0.5
    // and 2, an offer of 1000 may ask for 500 to 2000. Zero needs a test of its own, because 0 for
    // 0 would pass both comparisons, and BrowseOffers divides by this amount.
    if (wanted == 0 || wanted < rules.MinBenefit * offered || wanted > rules.MaxBeneift * offered) return {BENEFIT_ERR};
    // What the caravans bring back must find room, as he holds now.
    if (!lord.HasRoomFor(Goods::Of(request.nRequireResType5, request.nRequireResNum6))) {
        return {RST_HELD_TOO_MANY};
    }
    // Also refuses an offer of nothing, with the same result as too few caravans.
    const auto load = Pack(lord, request.nResType3, request.nResNum4);
    if (!load) return {TOOL_NOT_ENOUGH};
    if (!lord.Pay(load->AsGoods())) return {DEL_RES_FAIL};
    Post({&lord, *load, {request.nRequireResType5, request.nRequireResNum6}});
    return {};
}

uint32_t OpenRequests(Lord& lord) {
    const auto is_own = [&](const auto& entry) { return entry.second.owner == &lord && entry.second.IsRequest(); };
    return static_cast<uint32_t>(std::ranges::count_if(MarketOf(lord).deals, is_own));
}

uint32_t AnsweredToday(Lord& lord) {
    // Compares whole days of the realm's clock, so the count starts again when the day turns and
    // not 24 hours after an answer. Older days stay in the list but no longer match.
    return static_cast<uint32_t>(std::ranges::count(lord.State<Answered>().days, lord.realm.Now() / kDay));
}

AllianceRequestPage BrowseRequests(Lord& lord, const CTS_GAMECMD_GUILD_MARKET_RESOURCE_BROWSE_T& request) {
    AllianceRequestPage reply{
        {.nLeftToolNum2 = FreeCaravans(lord), .nCurDealNum3 = OpenRequests(lord), .nTradedNum4 = AnsweredToday(lord)}};
    for (const auto& [id, deal] : MarketOf(lord).deals) {
        // A lord sees his own requests even after leaving his alliance. Those of his allies show
        // only when he has not asked for his own alone.
        const bool seen = deal.owner == &lord || (!request.bSelf6 && AreAllies(lord, *deal.owner));
        if (!deal.IsRequest() || !seen || !Matches(request.nRequireResType3, deal.wants)) continue;
        reply.units.push_back(
            {id, deal.owner->id, deal.wants.type, deal.wants.amount, TravelSeconds(lord), deal.owner->name});
    }
    reply.head.nTotalNum5 = KeepPage(reply.units, request.nPage4, request.nPageSize5);
    return reply;
}

STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T Ask(Lord& lord,
                                                 const CTS_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T& request) {
    using enum STC_GAMECMD_GUILD_MARKET_RESOURCE_ADD_DEAL_T::enum_rst;
    const uint32_t amount = request.nRequireResNum4;
    if (!lord.alliance) return {kNoAlliance};
    // Open and answered requests share one allowance: with a limit of 5, 2 open and 3 answered
    // today refuse another. Withdrawing an open one frees its place, while an answered one counts
    // until the day turns.
    if (OpenRequests(lord) + AnsweredToday(lord) >= LevelOf(lord).AllianceTradeNum) return {TODAY_REQUIRE_FULL};
    if (amount == 0 || amount > LevelOf(lord).AllianceTradeCapacity) return {REQUIRE_RES_NUM_TOO_MUCH};
    if (!IsResource(request.nRequireResType3)) return {REQUIRE_RES_TYPE_ERR};
    // The empty first load is what makes this a request. Nothing is paid, and the asker needs no
    // caravans.
    Post({&lord, {}, {request.nRequireResType3, amount}});
    return {};
}

template <class Request>
STC_GAMECMD_MARKET_RESOURCE_TRADE_T Accept(Lord& lord, const Request& request) {
    return {Take(lord, request.nEventID3)};
}

template <class Request>
STC_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T CancelDeal(Lord& lord, const Request& request) {
    return {Withdraw(lord, request.nEventID3), request.nEventID3};
}

// One body serves both lists, and the reply type chooses which caravans belong in it.
template <class List, class Request>
List GetCaravans(Lord& lord, const Request&) {
    constexpr bool kForAllies = std::is_same_v<List, AllianceTradeList>;
    List reply;
    for (const auto& [id, each] : MarketOf(lord).caravans) {
        // Either end of the journey sees the caravan. An empty partners_load marks one that
        // answers a request, so each caravan belongs to exactly one of the two lists.
        if ((each.owner != &lord && each.partner != &lord) || (each.partners_load.amount == 0) != kForAllies) continue;
        // An ally's caravan names the lord at its other end, as the asker sees it: the one who carries to him.
        const Lord& other = kForAllies && each.partner == &lord ? *each.owner : *each.partner;
        // The time left is for the present way, and the seconds beside it are the whole length of
        // one way. A caravan on its way back is still listed with the load that it has delivered.
        reply.units.push_back({id, each.deal, each.owner->id, each.leg, each.load.caravans, each.load.type,
                               each.load.amount, static_cast<uint32_t>(lord.realm.Left(each.timer)), each.seconds,
                               each.owner->portrait, other.portrait});
        if constexpr (kForAllies) {
            reply.units.back().Objname13 = other.name;
        } else {
            reply.units.back().nObjResType12 = each.partners_load.type;
            reply.units.back().nObjResNum13 = each.partners_load.amount;
            reply.units.back().nObjToolNum14 = each.partners_load.caravans;
        }
    }
    return reply;
}

// A seeded lord's offer of some of what his market carries, for another resource at about the same amount.
Deal SeededOffer(Lord& lord) {
    constexpr uint32_t kLot = 1000;
    constexpr uint32_t kKinds = 4;
    Dice& dice = lord.realm.dice;
    // About half of what one caravan carries, in lots of 1000, and at least one lot: a capacity of
    // 10,000 gives 6.
    const uint32_t lots = LevelOf(lord).Capacity / kLot / 2 + 1;
    const uint32_t kind = dice.Below(kKinds);
    const auto gives = static_cast<RESOURCE_TYPE>(kind + 1);
    // Steps 1 to 3 places on from the offered kind and wraps round, so it never lands on the same
    // one. With kind 2 the lord gives type 3 and wants 4, 1 or 2.
    const auto wants = static_cast<RESOURCE_TYPE>((kind + 1 + dice.Below(kKinds - 1)) % kKinds + 1);
    // Asks for between about three quarters and five quarters of what he gives: for 6 lots it is 5
    // to 8.
    const uint32_t asked_lots = lots - lots / 4 + dice.Below(lots / 2 + 1);
    return {&lord, {gives, lots * kLot, 1}, {wants, asked_lots * kLot}};
}

// Every other seeded lord has an offer standing, and every other one in an alliance a request for the amount that he
// would have offered.
void OnStart(Realm& realm) {
    // Counts each lord, including those who end up posting nothing because it is their turn for a
    // request and they have no alliance.
    uint32_t turn = 0;
    for (Lord* lord : realm.Lords()) {
        const Deal offer = SeededOffer(*lord);
        if (turn++ % 2 == 0) {
            Post(offer);
        } else if (lord->alliance) {
            Post({lord, {}, {offer.wants.type, offer.gives.amount}});
        }
    }
}

const Feature kTrade("market",
                     {BrowseOffers, Offer, Accept<CTS_GAMECMD_MARKET_RESOURCE_TRADE_T>,
                      CancelDeal<CTS_GAMECMD_MARKET_RESOURCE_CANCEL_DEAL_T>,
                      GetCaravans<TradeList, CTS_GAMECMD_MARKET_RESOURCE_GET_TRADE_T>, BrowseRequests, Ask,
                      Accept<CTS_GAMECMD_GUILD_MARKET_RESOURCE_TRADE_T>,
                      CancelDeal<CTS_GAMECMD_GUILD_MARKET_RESOURCE_CANCEL_DEAL_T>,
                      GetCaravans<AllianceTradeList, CTS_GAMECMD_GUILD_MARKET_RESOURCE_GET_TRADE_T>, OnStart});

}  // namespace
}  // namespace ostrevan::realm
