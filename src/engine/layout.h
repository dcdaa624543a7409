#pragma once

#include <string>
#include <string_view>

#include "engine/object.h"

namespace ostrevan {

// Builds assets/<path>.xml as an object of that name, binds its components' widgets and creates them, children
// first. Null when there is no such layout.
Object* LoadLayout(std::string_view path, std::string name, Object* parent = nullptr);

}  // namespace ostrevan
