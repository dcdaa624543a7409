#include "connection/login/saved_account.h"

#include "connection/tcp_msger.h"
#include "engine/services/services.h"
#include "foundation/common_data.h"
#include "records/login_records.h"
#include "tables/server_tables.h"

namespace ostrevan {
namespace {

using CommonData::player_online_info;

constexpr std::string_view kAccountName = "AccountName";
constexpr std::string_view kAccountPass = "AccountPass";
constexpr std::string_view kServerName = "ServerName";

}  // namespace

void SaveAccount() {
    Services().credentials.Set(kAccountPass, player_online_info.AccountPass);
    Services().store.SetString(kAccountName, player_online_info.AccountName);
}

void LoadAccount() {
    player_online_info.AccountName = Services().store.GetString(kAccountName);
    player_online_info.AccountPass = Services().credentials.Get(kAccountPass);
}

bool HasSavedAccount() { return !Services().store.GetString(kAccountName).empty(); }

void SaveLastServer() { Services().store.SetString(kServerName, CommonData::select_server.ServerName); }

void LoadLastServer() { CommonData::select_server.ServerName = Services().store.GetString(kServerName); }

void SendLoginRecord() {
    TcpMsger::SendLogicData(QRN_CLIENT_LPGAMEPLAY_LOGIN_T{.szAccount3 = player_online_info.AccountName,
                                                          .nAppID5 = static_cast<uint32_t>(CommonMB::AppID),
                                                          .szDeviceID7 = CommonData::NowOpenUDID,
                                                          .szPass9 = player_online_info.AccountPass});
}

}  // namespace ostrevan
