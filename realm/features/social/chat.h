#pragma once

#include <string>

#include "realm/core/realm.h"

namespace ostrevan::realm {

// A system notice in the world channel.
void Proclaim(Realm& realm, std::string text);

}  // namespace ostrevan::realm
