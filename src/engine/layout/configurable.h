#pragma once

#include <functional>
#include <string_view>

#include "engine/operation.h"

namespace ostrevan {

class Object;
struct Element;

// A component that reads attributes of its tag in a layout.
class Configurable {
public:
    using FindById = std::function<Object*(std::string_view id)>;

    // Before the tag's children are built.
    virtual void Configure(const Element& element) = 0;
    // After the ids around it are known, and before anything is created.
    virtual void Link(const Element&, const FindById&) {}

protected:
    ~Configurable() = default;
};

// The call that an attribute such as on-change="Refresh" asks for, of the nearest component at or above `source` that
// has the operation. The tag's `arg`, if any, is passed in place of the event's own value. Empty without the attribute.
std::function<void(const Argument&)> ReadHandler(const Element& element, std::string_view attribute, Object& source);
// The same for an event that has no value.
std::function<void()> ReadAction(const Element& element, std::string_view attribute, Object& source);

// Calls a copy of the handler, which may well replace itself.
template <class Handler, class... Args>
void Fire(Handler handler, const Args&... args) {
    if (handler) handler(args...);
}

}  // namespace ostrevan
