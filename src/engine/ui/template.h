#pragma once

#include "engine/component.h"

namespace ostrevan {

struct Element;

// A piece of a layout that is built only when code asks, as often as it asks: the row of a list.
class Template : public Component {
public:
    explicit Template(const Element& content) : content_(content) {}

    // Builds it as the last child of `parent`, named after the template.
    Object& Instantiate(Object& parent) const;

    // The same, giving the new object's T: the template's `component`, or its widget.
    template <class T>
    T& Add(Object& parent) const {
        return *static_cast<T*>(Require(Instantiate(parent).Get<T>()));
    }
    template <class T>
    T& Add(const Component& parent) const {
        return Add<T>(parent.object());
    }

private:
    Component* Require(Component* component) const;

    const Element& content_;
};

}  // namespace ostrevan
