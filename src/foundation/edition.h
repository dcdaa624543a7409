#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ostrevan {

// The store that a build is made for.
enum class VERSION_TYPE : int32_t {
    VERSION_INNER = 1,
    VERSION_91 = 2,
    VERSION_APPSTORE = 10,
    GOOGLE_PLAY = 20,
    AMAZON_STORE = 21,
};

// The edition of the game.
enum class APP_VERSION_TYPE : int32_t {
    QUORVANE = 1,
    QUORVANEEN = 2,
    QUORVANEENHD = 3,
    QUORVANEELITE = 4,
    QUORVANEDELUXE = 5,
    MALDRITHEN = 6,
    SENNVIKSEN = 7,
    SENNVIKSENHD = 8,
    SENNVIKSENELITE = 9,
    SENNVIKSENDLX = 16,
    QUORVANECHRISTMAS = 17,
    OSTREVAN = 18,
    OSTREVANHD = 19,
    OSTREVANELITE = 20,
    DRASKOL_VERSION = 50,
    GP_SENNVIK = 100,
    AMAZON_OSTREVAN = 200,
    INNER_VERSION = 1000,
};

// The enumerator's own name, as the settings file and the update router spell it.
std::string_view StoreKindName(VERSION_TYPE kind);
std::optional<VERSION_TYPE> StoreKindNamed(std::string_view name);
std::optional<APP_VERSION_TYPE> EditionNamed(std::string_view name);

}  // namespace ostrevan
