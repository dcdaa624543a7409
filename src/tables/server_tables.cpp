/*
 * Defines the containers for the client's configuration, versions, server list and operator
 * settings, each beside the loader that fills it. The TABLE loaders register during static
 * initialisation and run when the store loads their table. Until then the two lookups find empty
 * maps and return an empty version or 0.
 */
#include "tables/server_tables.h"

#include <algorithm>
#include <limits>

#include "tables/table_reader.h"

namespace ostrevan {
namespace CommonMB {

std::map<std::string, std::string> Config_Map;
TABLE(InitialConfig, "MB/Config", TableLoad::OnDemand) { table.FillValues(Config_Map); }

std::string ClientVersion;
int32_t AppID = 0;
TABLE(InitialClientVersion, "MB/BigVersion", TableLoad::OnDemand) { table.FirstRow().Read({ClientVersion, AppID}); }

std::string TermText;
TABLE(InitialTerm, "MB/Term") { TermText = table.Text().Cell(0, 0); }

std::map<int32_t, ServerVersion> ServerVersion_Map;
TABLE(InitialServerVersion, "version", TableLoad::OnDemand) { table.Fill(ServerVersion_Map, &ServerVersion::AppID); }

std::map<std::string, ServerInfo> ServerInfo_Map;
TABLE(InitialServerInfo, "server_list") { table.Fill(ServerInfo_Map, &ServerInfo::ServerName); }

std::map<uint32_t, CmnDefineMBInfo> CmnDefineMBInfo_Map;
TABLE(InitialCommDefMBInfo, "cmndef", TableLoad::Optional) {
    table.Fill(CmnDefineMBInfo_Map, &CmnDefineMBInfo::ExcelID);
}

}  // namespace CommonMB

const std::string& ZelCmn::GetServerVersionByAppID(int32_t AppID) {
    return RowOrZero(CommonMB::ServerVersion_Map, AppID).Version;
}

int32_t ZelCmn::GetCmnDefNum(CMN_DEF key) {
    using Limits = std::numeric_limits<int32_t>;
    const float value = RowOrZero(CommonMB::CmnDefineMBInfo_Map, static_cast<uint32_t>(key)).num;
    // Clamped as double, since float cannot hold 2147483647 exactly and casting an out-of-range
    // value is undefined: 2.9 gives 2 and 3e9 gives 2147483647.
    return static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace ostrevan
