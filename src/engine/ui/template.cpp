/*
 * Builds a fresh copy of a stored layout piece on request.
 */
#include "engine/ui/template.h"

#include <cstdlib>

#include "engine/layout.h"
#include "engine/layout/element.h"

namespace ostrevan {

Object& Template::Instantiate(Object& parent) const { return BuildLayout(content_, object().name(), &parent); }

// Add dereferences the result, so a missing component ends the program here.
Component* Template::Require(Component* component) const {
    if (component) return component;
    content_.where.Complain("the template lacks the component that the code asks for");
    std::abort();
}

}  // namespace ostrevan
