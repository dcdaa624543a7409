/*
 * Moves the login account and the chosen server's name between CommonData and the device's
 * storage, and builds the login record from the same player_online_info. The account name goes to
 * the key-value store and the password digest to the credential storage, while a flag in the
 * key-value store stands in for the digest of the empty password. SaveAccount and LoadAccount must
 * agree on that flag, since it decides where the digest comes from.
 */
#include "connection/login/saved_account.h"

#include "connection/tcp_msger.h"
#include "connection/wire/digest.h"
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
// Set for an account whose password is the empty one, as a device account's is. Its digest is known to all, so it
// needs no protected storage.
constexpr std::string_view kEmptyPassword = "AccountPassEmpty";
// Set once the player has been told that this computer keeps no password.
constexpr std::string_view kToldPasswordNotKept = "ToldPasswordNotKept";

const std::string& EmptyPasswordDigest() {
    // Calculated on the first call and then reused. AccountPass holds a digest, so an empty
    // password is recognised by comparing digests, not by an empty field.
    static const std::string digest = MD5::CalcMD5String("");
    return digest;
}

}  // namespace

void SaveAccount() {
    KeyValueStore& store = Services().store;
    store.SetString(kAccountName, player_online_info.AccountName);
    const bool empty = player_online_info.AccountPass == EmptyPasswordDigest();
    if (empty) {
        store.SetInt(kEmptyPassword, 1);
    } else if (store.HasKey(kEmptyPassword)) {
        // LoadAccount looks at the flag first, so one left over from an earlier account would hide
        // the digest stored for this one.
        store.DeleteKey(kEmptyPassword);
    }
    Services().credentials.Set(kAccountPass, empty ? "" : player_online_info.AccountPass);
}

void LoadAccount() {
    player_online_info.AccountName = Services().store.GetString(kAccountName);
    player_online_info.AccountPass =
        Services().store.GetInt(kEmptyPassword) != 0 ? EmptyPasswordDigest() : Services().credentials.Get(kAccountPass);
}

bool TellOnceThatNoPasswordIsKept() {
    if (Services().store.GetInt(kToldPasswordNotKept) != 0) return false;
    Services().store.SetInt(kToldPasswordNotKept, 1);
    return true;
}

bool HasSavedAccount() { return !Services().store.GetString(kAccountName).empty(); }

void SaveLastServer() { Services().store.SetString(kServerName, CommonData::select_server.ServerName); }

// Restores the name alone; the other fields of select_server stay as they were.
void LoadLastServer() { CommonData::select_server.ServerName = Services().store.GetString(kServerName); }

void SendLoginRecord() {
    TcpMsger::SendLogicData(QRN_CLIENT_LPGAMEPLAY_LOGIN_T{.szAccount3 = player_online_info.AccountName,
                                                          .nAppID5 = static_cast<uint32_t>(CommonMB::AppID),
                                                          .szDeviceID7 = CommonData::NowOpenUDID,
                                                          .szPass9 = player_online_info.AccountPass});
}

}  // namespace ostrevan
