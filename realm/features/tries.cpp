/*
 * Keeps the count of a mode's tries: Renew starts the counters afresh when the day number changes,
 * and Reset sells more through Add once none are left.
 */
#include "realm/features/tries.h"

#include <algorithm>

#include "tables/item_tables.h"

namespace ostrevan::realm {

Tries& Tries::Renew(const Realm& realm, uint32_t per_day) {
    const UnixTime today = realm.Now() / kDay;
    if (today == day) return *this;
    // Using a try lowers only `left`, so `bought` may exceed it. With 3 left, 1 of them bought,
    // and 5 a day, the new day starts at 6. The resets return to 0.
    const uint32_t kept = std::min(left, bought);
    *this = {.left = per_day + kept, .day = today, .bought = kept};
    return *this;
}

void Tries::Add(uint32_t count) {
    left += count;
    bought += count;
}

ResetTriesReply Tries::Reset(Lord& lord, const ResetTriesRequest& request, uint32_t item, uint32_t refill,
                             uint32_t most_resets) {
    using enum ResetTriesHead::enum_rst;
    if (left > 0) return Refuse(RST_HAVE_LEFT_NUM);
    if (resets >= most_resets) return Refuse(RST_NO_RESET_NUM);

    ResetTriesReply reply;
    // Payment is the last thing that can refuse, so a refused reset costs nothing.
    if (request.bUseDiamond3 != 0) {
        const uint32_t price = ZelCmn::GetShopInfo(item).Price;
        if (!lord.Pay({.diamonds = price})) return Refuse(RST_DIAMOND_NOT_ENOUGH);
        reply.head = {.bUseDiamond2 = 1, .nDiamond3 = price};
    } else {
        if (!lord.TakeItem(item, 1, Notice::kSilent)) return Refuse(RST_ITEM_NOT_ENOUGH);
        reply.units = {{item, 1}};
    }
    Add(refill);
    ++resets;
    return reply;
}

}  // namespace ostrevan::realm
