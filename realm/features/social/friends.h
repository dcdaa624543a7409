#pragma once

#include "realm/core/realm.h"

namespace ostrevan::realm {

bool HasBlocked(Lord& lord, const Lord& other);
bool AreFriends(Lord& lord, const Lord& other);

// A deed: he has watered a wish tree, which may be his own.
struct Watered {
    const Lord& owner;
};

}  // namespace ostrevan::realm
