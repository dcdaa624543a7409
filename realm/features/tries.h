#pragma once

#include "realm/core/realm.h"
#include "records/reset_records.h"

namespace ostrevan::realm {

// A mode's tries, which every new day renews. Keep one in the mode's state, and call Renew before reading it.
struct Tries {
    uint32_t left = 0;
    uint32_t resets = 0;  // today's
    UnixTime day = -1;

    Tries& Renew(const Realm& realm, uint32_t per_day);
    // Sells `refill` new tries for one `item` or its price, `most_resets` times a day.
    ResetTriesReply Reset(Lord& lord, const ResetTriesRequest& request, uint32_t item, uint32_t refill,
                          uint32_t most_resets);
};

}  // namespace ostrevan::realm
