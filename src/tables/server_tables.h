/*
 * Describes the rows that say which servers and versions exist and which settings operators can
 * change, and declares the global store that holds them. Loaders fill the CommonMB containers,
 * reading cells by position into the fields listed in TABLE_COLUMNS. Callers read the maps
 * directly or go through the ZelCmn lookups, which also cover missing rows.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tables/table_row.h"

namespace ostrevan {

struct ServerVersion {
    int32_t AppID = 0;
    std::string Version;
    TABLE_COLUMNS(AppID, OrZero(Version));
};

struct ServerInfo {
    // Key of ServerInfo_Map, so two rows with the same name fail the load.
    std::string ServerName;
    std::string ServerIP;
    int32_t ServerPort = 0;
    std::string ServerStatus;
    int32_t Priority = 0;  // the smallest is the default choice
    int32_t IsFull = 0;
    int32_t ServerID = 0;
    std::string ServerIPV6;
    TABLE_COLUMNS(ServerName, ServerIP, ServerPort, ServerStatus, Priority, IsFull, ServerID, ServerIPV6);
};

// The numbers and switches (1 is on) that the operators can change without a new client.
enum class CMN_DEF : int32_t {
    // Each value is the ExcelID of a row in the "cmndef" table, so renumbering one here makes it
    // read another row.
    NEW_PLAYER_PROTECT = 1,
    MARKET_RESET_TIME = 2,
    MARCH_SPEED = 3,
    EQUIP_SYNTH_TOP_LEVEL = 4,
    WC_NEED_PLAYER_LEVEL = 7,
    CHAT_SEND_LIMIT = 9,
    BATTLE_FORWARD_TIME = 10,
    REVIEW_PLAYER_LEVEL = 11,
    ARENA_PLAYER_LEVEL = 12,
    WATER_PLAYER_LEVEL = 13,
    FREE_GEM = 14,
    OPEN_ADCOLONY = 15,
    OPEN_FLURRY = 16,
    OPEN_TAPJOY = 17,
    OPEN_ADMOB = 18,
    GOLD_SELL_STEP = 23,
    SHOW_HOLYGRAIL_POS = 25,
    SHOW_EVENT_WIN = 27,
    LIMIT_SHOP_REFRESH_TIME = 28,
    RECALL_TROOPS_GEM = 31,
    CHANGE_RES_TYPE = 32,
    OPEN_SIEGE_CITY = 38,
    OPEN_SUPERSONIC = 40,
    OPEN_GAME_TAPJOY = 41,
    OPEN_GAME_SUPERSONIC = 42,
    OPEN_NATIVEX = 45,
    OPEN_GAME_NATIVEX = 46,
    OPEN_APPFLYER = 47,
    OPEN_GAME_APPFLYER = 48,
    OPEN_FYBER = 49,
    OPEN_GAME_FYBER = 50,
    OPEN_IPV6 = 55,
    DRAGON_TAMER_RANK = 60,
    RISE_EMPIRE_RANK = 61,
    OPEN_ANDROID_IAP = 62,
    RATE_PLAYER_LEVEL = 64,
    TIME_ZONE = 100,
};

struct CmnDefineMBInfo {
    uint32_t ExcelID = 0;
    // May hold a fraction, which GetCmnDefNum drops; code that needs it has to read the map.
    float num = 0;
    std::string explain;
    TABLE_COLUMNS(ExcelID, num, OrZero(explain));
};

namespace CommonMB {

extern std::map<std::string, std::string> Config_Map;
extern std::string ClientVersion;
extern int32_t AppID;
extern std::string TermText;
extern std::map<int32_t, ServerVersion> ServerVersion_Map;
extern std::map<std::string, ServerInfo> ServerInfo_Map;
extern std::map<uint32_t, CmnDefineMBInfo> CmnDefineMBInfo_Map;

}  // namespace CommonMB

namespace ZelCmn {

// An AppID without a row gives an empty text, whereas a row with an empty version cell gives "0".
const std::string& GetServerVersionByAppID(int32_t AppID);
// The define without its fraction; 0 when the table lacks it.
int32_t GetCmnDefNum(CMN_DEF key);

}  // namespace ZelCmn
}  // namespace ostrevan
