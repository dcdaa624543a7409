/*
 * Builds a web address from the settings and configuration values, choosing by the build's store
 * or version, and hands it to the device to open.
 */
#include "foundation/store_links.h"

#include <fmt/format.h>

#include "engine/services/services.h"
#include "foundation/common_data.h"
#include "foundation/settings.h"
#include "tables/server_tables.h"

namespace ostrevan {

void OpenAppUrl() {
    const bool amazon = CommonData::VERSION == VERSION_TYPE::AMAZON_STORE;
    const auto id = CommonMB::Config_Map.find(amazon ? "AMAZONID" : "APPID");
    // Without a row for this store's key nothing is opened, since the address needs the id at its
    // end.
    if (id == CommonMB::Config_Map.end()) return;
    Services().device.OpenUrl((amazon ? AppSettings().amazon_page : AppSettings().google_play_page) + id->second);
}

void OpenAppUrlForJump() {
    const std::string site = CommonData::APP_VERSION == APP_VERSION_TYPE::QUORVANE
                                 ? AppSettings().first_update_page + "/quorvane_cn"
                                 : AppSettings().second_update_page + "/stratbox_first";
    Services().device.OpenUrl(fmt::format("{}/update/update.php?appid={}", site, CommonMB::AppID));
}

}  // namespace ostrevan
