/*
 * Turns an event attribute of a layout tag into a function that calls a named operation. The
 * receiver is looked up once, while the layout is being built, and held weakly. The operation is
 * looked up again by name at each call.
 */
#include "engine/layout/configurable.h"

#include <charconv>
#include <string>

#include "engine/component.h"
#include "engine/layout/element.h"

namespace ostrevan {
namespace {

// Within one object, the component attached first wins.
Component* FindReceiver(Object& source, std::string_view operation) {
    for (const Object* object = &source; object; object = object->parent()) {
        for (Component* component : object->components()) {
            if (component->HasOperation(operation)) return component;
        }
    }
    return nullptr;
}

void CallWithText(Component& receiver, std::string_view operation, std::string_view text) {
    int64_t number = 0;
    const char* end = text.data() + text.size();
    // The text is a number only if all of it is used up: "12" is passed as 12, while "12a" is
    // passed as text.
    const bool is_number = std::from_chars(text.data(), end, number).ptr == end;
    receiver.Call(operation, is_number ? Argument(number) : Argument(text));
}

}  // namespace

std::function<void(const Argument&)> ReadHandler(const Element& element, std::string_view attribute, Object& source) {
    // Copied into strings, because the returned function keeps them beyond this call.
    const std::string operation(element.Text(attribute));
    if (operation.empty()) return {};
    const std::string given(element.Text("arg"));
    const Handle<Component> receiver = FindReceiver(source, operation);
    if (!receiver) {
        element.Complain(attribute, "is not among the OPERATIONS of any enclosing component");
        return {};
    }
    return [receiver, operation, given](const Argument& value) {
        // The receiver may be destroyed before the event comes, and then the event is dropped
        // without a message.
        if (!receiver) return;
        if (given.empty()) {
            receiver->Call(operation, value);
        } else {
            CallWithText(*receiver, operation, given);
        }
    };
}

std::function<void()> ReadAction(const Element& element, std::string_view attribute, Object& source) {
    const auto handler = ReadHandler(element, attribute, source);
    if (!handler) return {};
    return [handler] { handler({}); };
}

}  // namespace ostrevan
