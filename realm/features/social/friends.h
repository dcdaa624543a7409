#pragma once

#include "realm/core/realm.h"

namespace ostrevan::realm {

bool HasBlocked(Lord& lord, const Lord& other);
bool AreFriends(Lord& lord, const Lord& other);

// A deed: he and `other` are friends no more, since one of them has parted ways or blocked the other.
struct FriendshipEnded {
    const Lord& other;
};

// A deed: he has watered a wish tree, which may be his own.
struct Watered {
    const Lord& owner;
};

}  // namespace ostrevan::realm
