/*
 * Translates between the names of store kinds or editions and their enumerators by searching two
 * fixed tables. A name that is not in its table gives nullopt, and a store kind that is not gives
 * an empty name.
 */
#include "foundation/edition.h"

#include <utility>

namespace ostrevan {
namespace {

using enum VERSION_TYPE;
using enum APP_VERSION_TYPE;

// Both directions of the store kind lookup read this table, so a new kind needs one entry here to
// be both written and recognised.
constexpr std::pair<std::string_view, VERSION_TYPE> kStoreKinds[] = {
    {"VERSION_INNER", VERSION_INNER}, {"VERSION_91", VERSION_91},     {"VERSION_APPSTORE", VERSION_APPSTORE},
    {"GOOGLE_PLAY", GOOGLE_PLAY},     {"AMAZON_STORE", AMAZON_STORE},
};

constexpr std::pair<std::string_view, APP_VERSION_TYPE> kEditions[] = {
    {"QUORVANE", QUORVANE},
    {"QUORVANEEN", QUORVANEEN},
    {"QUORVANEENHD", QUORVANEENHD},
    {"QUORVANEELITE", QUORVANEELITE},
    {"QUORVANEDELUXE", QUORVANEDELUXE},
    {"MALDRITHEN", MALDRITHEN},
    {"SENNVIKSEN", SENNVIKSEN},
    {"SENNVIKSENHD", SENNVIKSENHD},
    {"SENNVIKSENELITE", SENNVIKSENELITE},
    {"SENNVIKSENDLX", SENNVIKSENDLX},
    {"QUORVANECHRISTMAS", QUORVANECHRISTMAS},
    {"OSTREVAN", OSTREVAN},
    {"OSTREVANHD", OSTREVANHD},
    {"OSTREVANELITE", OSTREVANELITE},
    {"DRASKOL_VERSION", DRASKOL_VERSION},
    {"GP_SENNVIK", GP_SENNVIK},
    {"AMAZON_OSTREVAN", AMAZON_OSTREVAN},
    {"INNER_VERSION", INNER_VERSION},
};

// Taking the array by reference lets N follow the table's length, so added entries are searched
// too. The match is exact: "ostrevan" does not find OSTREVAN.
template <typename Value, size_t N>
std::optional<Value> Named(const std::pair<std::string_view, Value> (&names)[N], std::string_view wanted) {
    for (const auto& [name, value] : names) {
        if (name == wanted) return value;
    }
    return std::nullopt;
}

}  // namespace

std::string_view StoreKindName(VERSION_TYPE kind) {
    for (const auto& [name, value] : kStoreKinds) {
        if (value == kind) return name;
    }
    return "";
}

std::optional<VERSION_TYPE> StoreKindNamed(std::string_view name) { return Named(kStoreKinds, name); }

std::optional<APP_VERSION_TYPE> EditionNamed(std::string_view name) { return Named(kEditions, name); }

}  // namespace ostrevan
