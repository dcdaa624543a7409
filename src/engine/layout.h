#pragma once

#include <string>
#include <string_view>

#include "engine/object.h"

namespace ostrevan {

struct Element;

// Builds assets/<path>.xml as an object of that name, binds its components' widgets and creates them, children
// first. Null when there is no such layout.
Object* LoadLayout(std::string_view path, std::string name, Object* parent = nullptr);

// The same for a tag that has been read already.
Object& BuildLayout(const Element& root, std::string name, Object* parent);

}  // namespace ostrevan
