#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/settings.h"

namespace ostrevan {

struct ScreenSize {
    int width = 1280;
    int height = 720;

    // "1280x720". Null unless it is a landscape size that the game can be played at.
    static std::optional<ScreenSize> Parse(std::string_view text);
};

// What the command line asks for.
struct Options {
    static const std::string_view kUsage;

    // Throws std::runtime_error, with a line for the player, for a bad flag or setting.
    static Options Parse(std::span<const std::string_view> arguments, const Assets& assets);

    bool help = false;
    bool version = false;
    ScreenSize size;
    std::string data_directory;
    Settings settings;
};

}  // namespace ostrevan
