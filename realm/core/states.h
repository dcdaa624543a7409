#pragma once

#include <functional>
#include <map>
#include <memory>

namespace ostrevan::realm {

using TypeKey = const void*;

// A key that differs for every type.
template <class T>
TypeKey KeyOf() {
    static char key;
    return &key;
}

// One value of each type that is asked for: how features keep state with a lord, an alliance or the realm.
class States {
public:
    // Made on first use, and at the same address from then on.
    template <class T>
    T& State() {
        auto& state = states_[KeyOf<T>()];
        if (!state) state = {new T{}, [](void* value) { delete static_cast<T*>(value); }};
        return *static_cast<T*>(state.get());
    }

private:
    std::map<TypeKey, std::unique_ptr<void, std::function<void(void*)>>> states_;
};

}  // namespace ostrevan::realm
