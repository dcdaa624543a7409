#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ostrevan {

// One argument of Format: a number, an enumeration (shown as its number) or a text, which it does not own.
struct FormatArgument {
    template <std::signed_integral T>
    FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
    template <std::unsigned_integral T>
    FormatArgument(T number) : value(static_cast<uint64_t>(number)) {}
    template <class T>
    requires std::is_enum_v<T> FormatArgument(T member) : value(static_cast<int64_t>(member)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<int64_t, uint64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills a text of the tables: "{0}" is the first argument, "{0:D2}" pads it to two digits, "{0:F1}" gives one
// decimal, "{0:N0}" groups thousands, "{{" and "}}" are braces. The patterns are downloaded data, so a placeholder
// that cannot be filled is left as it stands.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

}  // namespace ostrevan
