/*
 * Defines the values that the client shares during one run, and tells public stores (kinds 10, 20
 * and 21) from the other kinds (1 and 2).
 */
#include "foundation/common_data.h"

#include "foundation/settings.h"

namespace ostrevan::CommonData {

const VERSION_TYPE& VERSION = AppSettings().store_kind;
const APP_VERSION_TYPE& APP_VERSION = AppSettings().edition;

SERVER_UNIT select_server;
CMN_PLAYER_CARD_INFO player_online_info;
std::string AccountBandMac;
std::string NowOpenUDID;
bool IPV6NET = false;

bool IsStoreBuild() {
    using enum VERSION_TYPE;
    return VERSION == VERSION_APPSTORE || VERSION == GOOGLE_PLAY || VERSION == AMAZON_STORE;
}

}  // namespace ostrevan::CommonData
