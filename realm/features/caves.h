#pragma once

#include "realm/core/realm.h"

namespace ostrevan::realm {

// While his troops stand in a crystal cave he cannot part from his alliance.
bool GuardsCave(const Lord* lord);

}  // namespace ostrevan::realm
