/*
 * Turns the command line into an Options: the flags are first collected as text, then read into
 * settings, a window size and a data directory. Settings are layered, with the defaults lowest,
 * the --settings file over them and --update-url on top. A bad flag or value is thrown as
 * std::runtime_error, whose text main prints before it exits with failure. --help and --version
 * return at once, before settings are read.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/services/files.h"

namespace ostrevan {
namespace {

constexpr ScreenSize kSmallest{480, 320};
constexpr int kLongestSide = 8192;

using Values = std::map<std::string_view, std::optional<std::string>>;

// Null means success; the prefix names the flag where the error text alone would not.
void Require(const std::optional<std::string>& error, std::string_view prefix = "") {
    if (error) throw std::runtime_error(std::string(prefix) + *error);
}

std::string DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME.
    if (xdg && *xdg == '/') return fmt::format("{}/ostrevan", xdg);
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("HOME is not set; say where to keep the game's data with --data-dir");
    return fmt::format("{}/.local/share/ostrevan", home);
}

Settings ReadSettings(const Values& values, const Assets& assets) {
    Settings settings;
    Require(settings.ReadDefaults(assets));
    if (const auto& path = values.at("--settings")) {
        const auto text = ReadWholeFile(*path);
        if (!text) throw std::runtime_error("cannot read the settings file " + *path);
        Require(settings.Read(*text, *path));
    }
    if (const auto& url = values.at("--update-url")) Require(settings.SetUpdateEndpoints(*url), "--update-url: ");
    return settings;
}

}  // namespace

const std::string_view Options::kUsage = R"(Usage: ostrevan [flags]
  --size WxH        the window's size in pixels (default 1280x720)
  --data-dir DIR    where the account and the tables are kept (default ~/.local/share/ostrevan)
  --update-url URL  the update service to take the tables and the server list from
  --settings FILE   overrides for assets/settings.conf
  --help            print this and exit
  --version         print the version and exit
)";

std::optional<ScreenSize> ScreenSize::Parse(std::string_view text) {
    const auto number = [](std::string_view digits) {
        int value = 0;
        // The digits must fill the whole text. Anything else, or a number too large for an int,
        // gives 0, which the smallest size then rules out: "1280x720p" reads as 1280 by 0.
        return std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end() ? value : 0;
    };
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const ScreenSize size{number(text.substr(0, cross)), number(text.substr(cross + 1))};
    // The height needs no upper limit of its own, being less than a width of at most 8192.
    const bool playable = size.width >= kSmallest.width && size.height >= kSmallest.height &&
                          size.width > size.height && size.width <= kLongestSide;
    return playable ? std::optional(size) : std::nullopt;
}

Options Options::Parse(std::span<const std::string_view> arguments, const Assets& assets) {
    Values values{{"--size", {}}, {"--data-dir", {}}, {"--update-url", {}}, {"--settings", {}}};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") return {.help = true};
        if (argument == "--version") return {.version = true};
        // Only the first = divides flag from value, so a value may itself contain more of them.
        const std::string_view flag = argument.substr(0, argument.find('='));
        if (!values.contains(flag)) throw std::runtime_error(fmt::format("unknown flag {}; try --help", flag));
        // A repeated flag starts again from empty, so the last one given wins.
        std::string& value = values[flag].emplace();
        if (flag != argument) {
            value = argument.substr(flag.size() + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        }
        if (value.empty()) throw std::runtime_error(fmt::format("{} needs a value; try --help", flag));
    }

    Options options{.settings = ReadSettings(values, assets)};
    if (const auto& text = values["--size"]) {
        const auto size = ScreenSize::Parse(*text);
        if (!size) throw std::runtime_error("--size takes a landscape size such as 1280x720, at least 480x320");
        options.size = *size;
    }
    const auto& directory = values["--data-dir"];
    // Made absolute first, since weakly_canonical leaves a relative path relative when no part of
    // it exists yet. Desktop creates the directory later.
    options.data_directory =
        std::filesystem::weakly_canonical(std::filesystem::absolute(directory ? *directory : DefaultDataDirectory()));
    return options;
}

}  // namespace ostrevan
