#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/edition.h"

namespace ostrevan {

class Assets;

// What differs from one build of the game to another. The packaged settings.conf gives the defaults and explains each.
struct Settings {
    VERSION_TYPE store_kind = VERSION_TYPE::GOOGLE_PLAY;
    APP_VERSION_TYPE edition = APP_VERSION_TYPE::OSTREVAN;

    // Scheme and host, without a final "/".
    std::string first_update_endpoint;
    std::string second_update_endpoint;
    std::string inner_update_endpoint;
    std::string first_update_page;
    std::string second_update_page;

    std::string probe_host;

    std::string table_key;
    std::string store_key;

    // The application's id in that store is appended to these.
    std::string app_store_page;
    std::string amazon_page;
    std::string google_play_page;

    std::string facebook_page;
    std::string twitter_page;
    std::string wiki_page;

    // Each of these returns what is wrong, if anything, in one line.
    [[nodiscard]] std::optional<std::string> Set(std::string_view name, std::string_view value);
    [[nodiscard]] std::optional<std::string> SetUpdateEndpoints(std::string_view url);
    // `text` is "name = value" lines; `origin` names it in the message.
    [[nodiscard]] std::optional<std::string> Read(std::string_view text, std::string_view origin);
    [[nodiscard]] std::optional<std::string> ReadDefaults(const Assets& assets);
};

// The settings of this run, fixed before the first scene loads.
const Settings& AppSettings();
void SetAppSettings(Settings settings);

}  // namespace ostrevan
