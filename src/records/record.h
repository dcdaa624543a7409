#pragma once

// How a wire record is declared. Reading and writing are in connection/wire/codec.h.
//
//     struct GuildUnit {
//         uint64_t nGuildID1 = 0;
//         FixedText<32> szName3;
//         std::string szIntro5;
//         WIRE_FIELDS(nGuildID1, szName3, szIntro5);
//     };
//     static_assert(WireSize<GuildUnit>() == 44);
//
// The number that ends a field's name is its ordinal. A text or an array takes two ordinals: the one before its own
// belongs to its length, which the type supplies, so it is never declared and cannot disagree with the content.
//
//     integer, float, enumeration    its own width, little-endian
//     FixedText<N>                   N bytes of UTF-8, cut or padded with zeros
//     std::array<number, N>          N numbers
//     std::string                    a signed 32-bit length, then that many bytes of UTF-8; read up to its first
//                                    zero, and ending in U+FFFD if anything but zeros follows that
//     std::vector<number>            a signed 32-bit count, then that many numbers (uint8_t for raw bytes)

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Lists a record's fields in wire order. Members left out stay off the wire.
#define WIRE_FIELDS(...)                                                  \
    using WireLayout = decltype(::ostrevan::wire::LayoutOf(__VA_ARGS__)); \
    template <class Visitor>                                              \
    void VisitFields(Visitor& visitor) {                                  \
        visitor.Fields(__VA_ARGS__);                                      \
    }                                                                     \
    template <class Visitor>                                              \
    void VisitFields(Visitor& visitor) const {                            \
        visitor.Fields(__VA_ARGS__);                                      \
    }                                                                     \
    static_assert(WireLayout::IsNumbered(#__VA_ARGS__),                   \
                  "ordinals must run from 1 in order, skipping one before each text or array")

namespace ostrevan {

// A string that travels as exactly N bytes.
template <size_t N>
struct FixedText : std::string {
    using std::string::string;
    FixedText() = default;
    FixedText(std::string text) : std::string(std::move(text)) {}
    FixedText(std::string_view text) : std::string(text) {}
};

namespace wire {

template <class T>
concept Number = std::is_enum_v<T> || std::is_same_v<T, float> ||
    (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>);

template <class T>
concept Record = requires {
    typename T::WireLayout;
};

template <size_t Size, int Ordinals>
struct Takes {
    static constexpr size_t kSize = Size;
    static constexpr int kOrdinals = Ordinals;
};

// Undefined for the types that cannot travel.
template <class T>
struct FieldKind;
template <Number T>
struct FieldKind<T> : Takes<sizeof(T), 1> {};
template <size_t N>
struct FieldKind<FixedText<N>> : Takes<N, 2> {};
template <Number T, size_t N>
struct FieldKind<std::array<T, N>> : Takes<sizeof(T) * N, 2> {};
template <>
struct FieldKind<std::string> : Takes<sizeof(int32_t), 2> {};
template <Number T>
struct FieldKind<std::vector<T>> : Takes<sizeof(int32_t), 2> {};

// Whether the comma-separated names end in the running totals of `steps`.
constexpr bool OrdinalsFollow(const char* names, const int* steps) {
    int expected = 0;
    for (int ordinal = 0;; ++names) {
        const char letter = *names;
        if (letter == ',' || letter == '\0') {
            expected += *steps++;
            if (ordinal != expected) return false;
            if (letter == '\0') return true;
        }
        ordinal = letter >= '0' && letter <= '9' ? ordinal * 10 + (letter - '0') : 0;
    }
}

template <class... Field>
struct Layout {
    static constexpr size_t kSize = (FieldKind<Field>::kSize + ...);
    static constexpr int kSteps[] = {FieldKind<Field>::kOrdinals...};
    static constexpr bool IsNumbered(const char* names) { return OrdinalsFollow(names, kSteps); }
};

template <class... Field>
Layout<Field...> LayoutOf(const Field&...);

template <class Owner, class Member>
Owner OwnerOf(Member Owner::*);

}  // namespace wire

// The bytes that a record takes while its variable-length fields are empty.
template <wire::Record T>
constexpr size_t WireSize() {
    return T::WireLayout::kSize;
}

// A head followed by as many units as the head's field `Count` says. It is read and written like a single record:
// writing fills in the count, and a reply whose nRst1 is a failure has no units.
//
//     using GuildList = WireList<&STC_GAMECMD_GET_GUILD_LIST_T::nNum2, GuildUnit>;
template <auto Count, wire::Record Unit>
struct WireList {
    using Head = decltype(wire::OwnerOf(Count));
    Head head{};
    std::vector<Unit> units{};
};

}  // namespace ostrevan
