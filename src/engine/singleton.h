#pragma once

#include <typeinfo>

#include "engine/component.h"

namespace ostrevan {

// A component of which there is one. Unless a layout has placed it, its first use creates it on an object of its
// class's name, which outlives scene changes.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static T& instance() {
        if (T* one = existing()) return *one;
        Object& home = Object::Create(ClassName(typeid(T)));
        home.KeepAcrossScenes();
        return home.Add<T>();
    }

    // Null rather than creating it.
    static T* existing() { return static_cast<T*>(current_.get()); }

protected:
    Singleton() { current_ = this; }

private:
    static inline Handle<Component> current_;
};

}  // namespace ostrevan
