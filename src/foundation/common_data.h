#pragma once

#include <cstdint>
#include <string>

#include "foundation/edition.h"
#include "records/player_records.h"

namespace ostrevan {

struct SERVER_UNIT {
    std::string ServerName;
    std::string ServerIP;
    std::string ServerIPV6;
    int32_t ServerPort = 0;
    std::string ServerStatus;
    std::string ClientVersion;
    std::string ServerVersion;
    int32_t ServerIsFull = 0;
    int32_t ServerID = 0;
};

// What the whole client knows about this run.
namespace CommonData {

// The store kind and the edition, as the settings gave them.
extern const VERSION_TYPE& VERSION;
extern const APP_VERSION_TYPE& APP_VERSION;
// Made for one of the three public application stores.
bool IsStoreBuild();

extern SERVER_UNIT select_server;
extern CMN_PLAYER_CARD_INFO player_online_info;
// The device id that the account is bound to, and this device's own. Both are login credentials: never print them.
extern std::string AccountBandMac;
extern std::string NowOpenUDID;
// The chosen server is addressed by its IPv6 text.
extern bool IPV6NET;

}  // namespace CommonData
}  // namespace ostrevan
