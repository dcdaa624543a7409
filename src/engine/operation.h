#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace ostrevan {

class Component;

// The argument of a call by name: a view of the caller's value, or nothing.
class Argument {
public:
    Argument() = default;

    template <class T>
    Argument(const T& value) : type_(&typeid(T)), value_(&value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            type_ = &typeid(std::string);
            text_ = value;
        } else if constexpr (kIsNumber<T>) {
            type_ = &typeid(int64_t);
            number_ = static_cast<int64_t>(value);
        }
    }

    bool empty() const { return type_ == nullptr; }

    // Passes the value on as a T. Every kind of text is a text, and an integer is any integer type that holds it.
    template <class T, class Use>
    bool As(Use use) const {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return Holds(typeid(std::string)) && (use(T(text_)), true);
        } else if constexpr (kIsNumber<T>) {
            const auto number = static_cast<T>(number_);
            return Holds(typeid(int64_t)) && static_cast<int64_t>(number) == number_ && (use(number), true);
        } else {
            return Holds(typeid(T)) && (use(*static_cast<const T*>(value_)), true);
        }
    }

private:
    template <class T>
    static constexpr bool kIsNumber = std::is_integral_v<T> && !std::is_same_v<T, bool>;

    bool Holds(const std::type_info& type) const { return type_ && *type_ == type; }

    const std::type_info* type_ = nullptr;
    const void* value_ = nullptr;
    std::string_view text_;
    int64_t number_ = 0;
};

// A member function that layouts and other features can call by its name. One without a parameter ignores any
// argument; one whose parameter is a std::optional may be called without.
struct Operation {
    std::string_view name;
    // False, and nothing is called, when the argument does not fit.
    bool (*call)(Component& target, const Argument& argument);

    template <auto Member>
    static bool Call(Component& target, const Argument& argument) {
        return Invoke(target, Member, argument);
    }

private:
    template <class C>
    static bool Invoke(Component& target, void (C::*member)(), const Argument&) {
        (static_cast<C&>(target).*member)();
        return true;
    }

    template <class C, class P>
    static bool Invoke(Component& target, void (C::*member)(P), const Argument& argument) {
        return argument.As<std::remove_cvref_t<P>>(
            [&](const auto& value) { (static_cast<C&>(target).*member)(value); });
    }

    template <class C, class P>
    static bool Invoke(Component& target, void (C::*member)(std::optional<P>), const Argument& argument) {
        const auto call = [&](const std::optional<P>& value) { (static_cast<C&>(target).*member)(value); };
        return argument.empty() ? (call(std::nullopt), true) : argument.As<P>(call);
    }
};

}  // namespace ostrevan
