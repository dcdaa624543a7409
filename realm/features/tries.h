#pragma once

#include "realm/core/realm.h"
#include "records/reset_records.h"

namespace ostrevan::realm {

// A mode's tries, which every new day renews. Keep one in the mode's state, and call Renew before reading it. Tries
// that were bought and not yet used are kept at the day's change, on top of the new day's: the day's own are used
// first.
struct Tries {
    uint32_t left = 0;
    uint32_t resets = 0;  // today's
    UnixTime day = -1;
    uint32_t bought = 0;  // of those left, at most

    Tries& Renew(const Realm& realm, uint32_t per_day);
    void Add(uint32_t count);
    // Sells `refill` new tries for one `item` or its price, `most_resets` times a day.
    ResetTriesReply Reset(Lord& lord, const ResetTriesRequest& request, uint32_t item, uint32_t refill,
                          uint32_t most_resets);
};

}  // namespace ostrevan::realm
