// The limited-time shop: the same wares, restocked for everybody each day.

#include <algorithm>
#include <map>

#include "realm/core/feature.h"
#include "realm/features/items.h"
#include "records/item_records.h"

namespace ostrevan::realm {
namespace {

using enum GoodsType;

// Sales counts what has gone from each ware, for the realm as a whole and for each lord, and
// TodaysSales starts it afresh when the day is over. OfferTo combines the fixed table with those
// counts, both for the list that GetOffers sends and for the checks in Buy. Buy records a sale
// only after payment.
constexpr Seconds kRestockPeriod = 24 * 60 * 60;

struct Ware {
    GoodsType type;
    uint32_t id;
    uint32_t stock;
    uint32_t limit;  // for each lord; 0 for none
    uint32_t price;
    bool advertised;
};

// A ware's index is its key in Sales, and Buy takes the first match of type and id, so each pair
// should appear once.
constexpr Ware kWares[] = {
    {kEquipment, 404, 5, 1, 900, true}, {kEquipment, 302, 10, 2, 400, false}, {kEquipment, 306, 10, 2, 400, false},
    {kItem, 9003, 20, 3, 240, true},    {kItem, 4003, 20, 3, 220, false},     {kItem, 50004, 200, 40, 15, false},
    {kItem, 50005, 100, 20, 30, true},  {kItem, 3006, 50, 0, 180, false},     {kItem, 1102, 30, 2, 80, false},
    {kItem, 11002, 40, 5, 60, false},
};

// What has been bought today, by the ware's place in kWares.
struct Sales {
    Stock<size_t> total;
    std::map<LordId, Stock<size_t>> by_lord;
    UnixTime closing_time = 0;
};

Sales& TodaysSales(Realm& realm) {
    Sales& sales = realm.State<Sales>();
    // No timer is needed: the first access at or after closing time clears all counts, and a new
    // state, closing at 0, is set up the same way. At 100,000 seconds the division gives 1, so
    // closing falls at 2 * 86,400 = 172,800, a midnight in UTC.
    if (realm.Now() >= sales.closing_time) {
        sales = {.closing_time = (realm.Now() / kRestockPeriod + 1) * kRestockPeriod};
    }
    return sales;
}

TimedStoreUnit OfferTo(Lord& lord, size_t place) {
    const Ware& ware = kWares[place];
    Sales& sales = TodaysSales(lord.realm);
    return {
        .nType1 = ware.type,
        .nExcelID2 = ware.id,
        .nLeftNum3 = ware.stock - sales.total.Count(place),
        .nMaxNum4 = ware.stock,
        .nBoughtNum5 = sales.by_lord[lord.id].Count(place),
        .nLimitNum6 = ware.limit,
        .nLeftTime7 = lord.realm.Until(sales.closing_time),
        .Price8 = ware.price,
        .Flag9 = ware.advertised,
    };
}

TimedStoreList GetOffers(Lord& lord, const CTS_GAMECMD_GET_TIMED_STORE_T&) {
    TimedStoreList reply;
    for (size_t place = 0; place < std::size(kWares); ++place) reply.units.push_back(OfferTo(lord, place));
    return reply;
}

STC_GAMECMD_BUY_IN_TIMED_STORE_T Buy(Lord& lord, const CTS_GAMECMD_BUY_IN_TIMED_STORE_T& request) {
    using enum STC_GAMECMD_BUY_IN_TIMED_STORE_T::enum_rst;
    const uint32_t count = request.nNum5;
    const Ware* ware = std::ranges::find_if(
        kWares, [&](const Ware& each) { return each.type == request.nType3 && each.id == request.nExcelID4; });
    if (ware == std::end(kWares) || count == 0) return Refuse(NOT_IN_STORE);

    const auto place = static_cast<size_t>(ware - kWares);
    const TimedStoreUnit offer = OfferTo(lord, place);
    // Comes before the sum and the price below and keeps both small, since the count is now no
    // more than the stock.
    if (count > offer.nLeftNum3) return Refuse(LEFT_NUM_NOT_ENOUGH);
    // With a limit of 3 and 2 bought, one more passes and two are refused.
    if (ware->limit > 0 && offer.nBoughtNum5 + count > ware->limit) return Refuse(REACH_BUY_LIMIT);
    if (ware->type == kItem && !lord.HasRoomFor(ware->id, count)) return Refuse(ADD_ITEM_ERR);
    if (ware->type != kItem && !HasRoomForEquipment(lord, count)) return Refuse(ADD_EQUIP_ERR);
    const uint32_t price = ware->price * count;
    // The last step that can refuse; stock and limits are untouched until it succeeds.
    if (!lord.Pay({.diamonds = price})) return Refuse(DIAMOND_NOT_ENOUGH);

    Sales& sales = TodaysSales(lord.realm);
    sales.total.Add(place, count);
    sales.by_lord[lord.id].Add(place, count);
    if (ware->type == kItem) {
        lord.GrantItem(ware->id, count);
    } else {
        lord.GrantEquipment(ware->id, count);
    }
    return {RST_OK, price, ware->type, ware->id, count};
}

const Feature kLimitShop("limit_shop", {GetOffers, Buy});

}  // namespace
}  // namespace ostrevan::realm
