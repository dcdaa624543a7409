/*
 * Expands numbered placeholders such as {0} or {1:N0} in a pattern with the arguments given.
 * FormatList scans the pattern once from left to right and hands what stands between braces to
 * Fill, which picks the argument and lets Show write it. A placeholder that can't be read comes
 * back as nullopt and stays in the text as written. Filled text is not scanned again, so braces
 * within an argument stay as they are.
 */
#include "engine/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/text_direction.h"

namespace ostrevan {
namespace {

constexpr size_t kMostDigits = 32;
constexpr size_t kDefaultDecimals = 2;
constexpr std::string_view kDigits = "0123456789";

// Takes the whole text or nothing: an empty text, a sign, a space, a trailing character or an
// overflow gives nullopt.
std::optional<size_t> ParseCount(std::string_view text) {
    size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return count;
}

// Counts only the digits before the point and pads after the sign: -7 to three digits gives -007.
std::string PadDigits(std::string number, size_t digits) {
    const size_t sign = number.starts_with('-') ? 1 : 0;
    const size_t whole = std::min(number.find('.'), number.size()) - sign;
    if (whole < digits) number.insert(sign, digits - whole, '0');
    return number;
}

std::string GroupThousands(std::string number) {
    const size_t sign = number.starts_with('-') ? 1 : 0;
    // Works from the right, so that a comma put in never shifts the places still to come:
    // 1234567.50 becomes 1234,567.50, then 1,234,567.50.
    for (size_t at = std::min(number.find_first_not_of(kDigits, sign), number.size()); at > sign + 3;) {
        at -= 3;
        number.insert(at, 1, ',');
    }
    return number;
}

template <class Number>
std::string WithDecimals(Number number, size_t decimals) {
    if constexpr (std::is_floating_point_v<Number>) {
        return fmt::format("{:.{}f}", number, decimals);
    } else {
        // Whole numbers get their zeros as text, without passing through a floating-point type
        // that could round large ones.
        return fmt::to_string(number) + (decimals > 0 ? "." + std::string(decimals, '0') : "");
    }
}

// A name filled in from the right leaves the game's words reading as they do.
std::optional<std::string> Show(std::string_view text, std::string_view /*style*/) { return SetApart(text); }

template <class Number>
std::optional<std::string> Show(Number number, std::string_view style) {
    if (style.empty()) return fmt::to_string(number);
    const std::optional<size_t> digits = style.size() == 1 ? kDefaultDecimals : ParseCount(style.substr(1));
    if (!digits || *digits > kMostDigits) return std::nullopt;
    switch (std::toupper(static_cast<unsigned char>(style.front()))) {
        // A bare D pads nothing; the default count is for F and N.
        case 'D': return PadDigits(fmt::to_string(number), style.size() == 1 ? 0 : *digits);
        case 'F': return WithDecimals(number, *digits);
        case 'N': return GroupThousands(WithDecimals(number, *digits));
        default: return std::nullopt;
    }
}

std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::optional<size_t> index = ParseCount(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    const std::string_view style = colon == std::string_view::npos ? "" : placeholder.substr(colon + 1);
    return std::visit([style](auto value) { return Show(value, style); }, arguments[*index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        size_t used = 1;
        std::optional<std::string> filled;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            used = 2;
        } else if (pattern.front() == '{') {
            const size_t close = pattern.find('}');
            if (close != std::string_view::npos) filled = Fill(pattern.substr(1, close - 1), arguments);
            // Without a fill only the brace is used up, so in "{x {0}" the later {0} is still
            // filled.
            if (filled) used = close + 1;
        }
        text += filled ? std::string_view(*filled) : pattern.substr(0, 1);
        pattern.remove_prefix(used);
    }
    return text;
}

}  // namespace ostrevan
