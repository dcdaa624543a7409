/*
 * Fills the build's settings from "name = value" text and keeps the copy used by the running game.
 * Read cuts the text into lines and hands each pair to Set, which picks a converter by name;
 * Assign stores the value only if the converter accepted it. Errors travel back as optional
 * strings, where nullopt means success, and Read puts the origin and line number in front.
 */
#include "foundation/settings.h"

#include <fmt/format.h>

#include <sstream>
#include <utility>

#include "engine/services/assets.h"

namespace ostrevan {
namespace {

constexpr std::string_view kDefaultsFile = "settings.conf";
constexpr size_t kTableKeyLength = 32;

// Set finds address settings through this table, so a new one needs a row here as well as a member
// in Settings.
constexpr std::pair<std::string_view, std::string Settings::*> kAddresses[] = {
    {"first_update_endpoint", &Settings::first_update_endpoint},
    {"second_update_endpoint", &Settings::second_update_endpoint},
    {"inner_update_endpoint", &Settings::inner_update_endpoint},
    {"first_update_page", &Settings::first_update_page},
    {"second_update_page", &Settings::second_update_page},
    {"app_store_page", &Settings::app_store_page},
    {"amazon_page", &Settings::amazon_page},
    {"google_play_page", &Settings::google_play_page},
    {"facebook_page", &Settings::facebook_page},
    {"twitter_page", &Settings::twitter_page},
    {"wiki_page", &Settings::wiki_page},
};

Settings current;

std::string_view Trimmed(std::string_view text) {
    // Including "\r" lets files with Windows line ends work, since getline removes only the "\n".
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

template <typename Value>
std::optional<std::string> Assign(Value& setting, std::optional<Value> value, std::string complaint) {
    // On failure the setting keeps its earlier value.
    if (!value) return complaint;
    setting = std::move(*value);
    return std::nullopt;
}

std::optional<std::string> AsTableKey(std::string_view text) {
    const bool hexadecimal = text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    // An empty text passes the digit test, so it is the length that rejects it. Capital letters
    // are refused too.
    if (text.size() != kTableKeyLength || !hexadecimal) return std::nullopt;
    return std::string(text);
}

std::optional<std::string> AsAddress(std::string_view name, std::string_view text) {
    if (name.find("_update_") != std::string_view::npos && text.ends_with('/')) text.remove_suffix(1);
    if (!text.starts_with("http://") && !text.starts_with("https://")) return std::nullopt;
    return std::string(text);
}

}  // namespace

std::optional<std::string> Settings::Set(std::string_view name, std::string_view value) {
    const auto is_not = [value](std::string_view what) { return fmt::format("\"{}\" is not {}", value, what); };
    if (name == "store_kind") return Assign(store_kind, StoreKindNamed(value), is_not("a store kind"));
    if (name == "edition") return Assign(edition, EditionNamed(value), is_not("an edition"));
    if (name == "table_key") return Assign(table_key, AsTableKey(value), "table_key takes 32 digits of 0-9 and a-f");
    if (name == "store_key" || name == "probe_host") {
        (name == "store_key" ? store_key : probe_host) = value;
        return std::nullopt;
    }
    for (const auto& [known, address] : kAddresses) {
        if (name == known) return Assign(this->*address, AsAddress(name, value), is_not("an http or https address"));
    }
    return fmt::format("there is no setting \"{}\"", name);
}

std::optional<std::string> Settings::SetUpdateEndpoints(std::string_view url) {
    // Going through Set applies the address check and the slash rule once. If it fails, all three
    // endpoints stay as they were.
    if (auto error = Set("first_update_endpoint", url)) return error;
    second_update_endpoint = inner_update_endpoint = first_update_endpoint;
    return std::nullopt;
}

// Stops at the first bad line, but the lines before it have already been stored. When a name
// appears twice, the later line wins.
std::optional<std::string> Settings::Read(std::string_view text, std::string_view origin) {
    std::istringstream lines{std::string(text)};
    std::string whole_line;
    for (int number = 1; std::getline(lines, whole_line); ++number) {
        const std::string_view line = Trimmed(whole_line);
        // A "#" starts a comment only at the beginning of a line; further on it is part of the
        // value.
        if (line.empty() || line.starts_with('#')) continue;
        // Only the first "=" separates, so "name = a=b" gives the value "a=b".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) return fmt::format("{}:{}: expected name = value", origin, number);
        if (const auto error = Set(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)))) {
            return fmt::format("{}:{}: {}", origin, number, *error);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Settings::ReadDefaults(const Assets& assets) {
    const auto text = assets.Read(kDefaultsFile);
    if (!text) return "the assets folder is missing: it belongs beside the program";
    return Read(*text, kDefaultsFile);
}

const Settings& AppSettings() { return current; }

void SetAppSettings(Settings settings) { current = std::move(settings); }

}  // namespace ostrevan
