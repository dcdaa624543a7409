/*
 * Takes the title screen from the table update to a login. OnFrame polls the update until it is
 * current, then LoadTables reads the tables and picks a server, or Halt stops the polling. Each
 * login or account creation then goes through ConnectServer, which stores what to send as a
 * callback. The socket's thread raises enable_login when the server is ready, and OnFrame answers
 * by running that callback. The account and the server travel in the global records
 * player_online_info and select_server, which must be filled before the connect.
 */
#include "connection/login/login_manager.h"

#include "connection/loading_manager.h"
#include "connection/login/account_panel.h"
#include "connection/login/create_account_panel.h"
#include "connection/login/create_char_panel.h"
#include "connection/login/saved_account.h"
#include "connection/login/server_list_win.h"
#include "connection/login/version_check.h"
#include "connection/tcp_msger.h"
#include "connection/wire/digest.h"
#include "engine/services/services.h"
#include "foundation/common_data.h"
#include "foundation/popups.h"
#include "foundation/sound_manager.h"
#include "foundation/windows/term_win.h"
#include "quests/platform/ad_managers.h"
#include "quests/platform/api_base.h"
#include "records/login_records.h"
#include "tables/server_tables.h"
#include "tables/update/mb_auto_update.h"

namespace ostrevan {
namespace {

using CommonData::player_online_info;
using CommonData::select_server;

// A server with this priority or more is listed, but never chosen for the player.
constexpr int32_t kPriorityLimit = 10000;

bool IsInnerBuild() { return CommonData::VERSION == VERSION_TYPE::VERSION_INNER; }

const ServerInfo* ServerToChoose() {
    const auto& servers = CommonMB::ServerInfo_Map;
    // A server that is already named wins whatever its priority.
    if (const auto named = servers.find(select_server.ServerName); named != servers.end()) return &named->second;
    const ServerInfo* best = nullptr;
    for (const auto& [name, server] : servers) {
        // The comparison is strict, so of priorities 30, 10 and 10 the first 10 in map order is
        // kept. If none lies below the limit, the result is null.
        if (server.Priority < (best ? best->Priority : kPriorityLimit)) best = &server;
    }
    return best;
}

}  // namespace

COMPONENT(LoginManager);

std::string ServerCaption(const ServerInfo& server) { return server.ServerName + server.ServerStatus; }

void LoginManager::OnCreated() {
    if (const TableError error = CommonMB::InitialConfig(MBAutoUpdate::Tables())) Halt(*error, false);
    const bool inner = IsInnerBuild() || CommonData::APP_VERSION == APP_VERSION_TYPE::INNER_VERSION;
    // With a saved account the button stays away until a refused login asks for it through
    // RejectAccount.
    if (inner || !HasSavedAccount()) OfferAccountButton();
    APIBase::instance();
    CBManager::instance().InitialData();
}

// Consent is asked only where an account can be created.
void LoginManager::OfferAccountButton() {
    inner_account_btn->Show();
    term_check_box->Show();
}

void LoginManager::LoadUserInfo() {
    LoadAccount();
    LoadLastServer();
    account_name->SetLiteral(player_online_info.AccountName);
    account_name->Show(IsInnerBuild());
}

void LoginManager::OnFrame() {
    if (phase_ == Phase::kUpdating) FollowUpdate();
    // The exchange reads and clears the flag in one step, so each raise is handled once, and the
    // callback runs in the frame loop instead of on the socket's thread. The callback stays set
    // until ConnectServer replaces it.
    if (enable_login.exchange(false) && ConnectOKCallBack) ConnectOKCallBack();
}

void LoginManager::FollowUpdate() {
    const UpdateStatus& update = MBAutoUpdate::Status();
    switch (update.state) {
        case UpdateState::Running: return loading_win->ShowProgress(update.updatedFiles, update.needUpdateFiles);
        case UpdateState::Current: return LoadTables();
        case UpdateState::Failed: return Halt(update.message, true);
        // Unlike a failure, a refusal offers no retry, only the quit window.
        case UpdateState::Refused:
            phase_ = Phase::kHalted;
            loading_win->Hide();
            return ZelCmn::ShowQuitWindow(update.message);
    }
}

void LoginManager::LoadTables() {
    const TableSource tables = MBAutoUpdate::Tables();
    // The version comes first, so that a store build which may not join stops before the other
    // tables are loaded. Every failure here ends in Halt, whose phase keeps OnFrame from loading
    // again on the next frame.
    if (const TableError error = CommonMB::InitialVersion(tables)) return Halt(*error, true);
    version_label->SetLiteral("v" + CommonMB::ClientVersion);
    if (CommonData::IsStoreBuild() && !CheckVersion())
        return Halt("This version of the game cannot join the servers.", false);
    if (const TableError error = CommonMB::InitialMB(tables)) return Halt(*error, true);

    phase_ = Phase::kReady;
    SoundManager::PlayLoginMusic();
    InitialServerList();
    select_server.ClientVersion = CommonMB::ClientVersion;
    loading_win->Finish();
    inner_obj->Show();
}

// The login buttons stay away: nothing behind them works without the tables.
void LoginManager::Halt(const std::string& reason, bool may_retry) {
    phase_ = Phase::kHalted;
    loading_win->ShowTrouble(reason, may_retry);
}

// Polling resumes with the next frame, and LoadTables runs from the start once the update is
// current.
void LoginManager::TryAgain() {
    MBAutoUpdate::TryAgain();
    phase_ = Phase::kUpdating;
}

void LoginManager::InitialServerList() {
    const ServerInfo* server = ServerToChoose();
    // With no server to choose, the global selection stays as it was and no probe starts.
    if (!server) return;
    server_name_label->SetText(ServerCaption(*server));
    select_server.ServerName = server->ServerName;
    select_server.ServerIP = server->ServerIP;
    select_server.ServerIPV6 = server->ServerIPV6;
    select_server.ServerPort = server->ServerPort;
    select_server.ServerStatus = server->ServerStatus;
    select_server.ServerIsFull = server->IsFull;
    select_server.ServerID = server->ServerID;
    TcpMsger::instance().ProbeNetwork();
}

// The record may still hold an account that was typed in and refused.
void LoginManager::StartWithSavedAccount() {
    LoadAccount();
    StartLogin();
}

// Three cases: no account name creates an account for this device, a name without a password asks
// for it, and a name with a password connects at once.
void LoginManager::StartLogin() {
    if (player_online_info.AccountName.empty()) return CreateAccountWithUDID();
    if (player_online_info.AccountPass.empty()) return AskForPassword();
    ConnectServer(SendLoginRecord);
}

// Where nothing could keep the password, the player types it, into the account panel that names his account.
void LoginManager::AskForPassword() {
    if (auto* panel = AccountPanel::OpenWindow()) panel->AskPasswordOf(player_online_info.AccountName);
    if (TellOnceThatNoPasswordIsKept()) Warn(MB_TEXT::NO_KEYRING_NO_PASSWORD);
}

void LoginManager::LogInWith(const std::string& account, const std::string& digest) {
    // SendLoginRecord gets no arguments and runs only when the server is ready, so the record must
    // hold the account by then.
    player_online_info.AccountName = account;
    player_online_info.AccountPass = digest;
    ConnectServer(SendLoginRecord);
}

void LoginManager::EnterCorrectServer(uint32_t server_id) {
    for (const auto& [name, server] : CommonMB::ServerInfo_Map) {
        if (static_cast<uint32_t>(server.ServerID) != server_id) continue;
        // ServerToChoose looks for this name first, so InitialServerList takes over exactly this
        // server, even one whose priority keeps it from being chosen otherwise.
        select_server.ServerName = name;
        InitialServerList();
        return StartLogin();
    }
}

void LoginManager::CreateAccountWithUDID() {
    if (TakeDeviceId()) LoginWithMac();
}

void LoginManager::CreateMailAccount(const std::string& mail, const std::string& digest) {
    if (TakeDeviceId()) CreateAccount(mail, digest);
}

// Only with the player's consent.
bool LoginManager::TakeDeviceId() {
    if (!term_check_box->checked()) {
        Warn(MB_TEXT::MUST_AGREE_TERM);
        return false;
    }
    // Read only after the consent check; CreateAccount sends it with mail accounts and nameless
    // ones alike.
    CommonData::NowOpenUDID = Services().device.UniqueId();
    return true;
}

// The empty name sets bUseRandomName9, and LogicDeal then takes the account name from the server's
// result.
void LoginManager::LoginWithMac() { CreateAccount("", MD5::CalcMD5String("")); }

void LoginManager::CreateAccount(const std::string& name, const std::string& digest) {
    // Captured by value, because the callback runs in a later frame, when the caller's strings may
    // be gone.
    ConnectServer([name, digest] {
        TcpMsger::SendLogicData(QRN_CLIENT_LPGAMEPLAY_CREATEACCOUNT_T{.szAccountName3 = name,
                                                                      .szPass5 = digest,
                                                                      .szDeviceID7 = CommonData::NowOpenUDID,
                                                                      .bUseRandomName9 = name.empty(),
                                                                      .nAppID10 = CommonMB::AppID});
        // When the account is created, LogicDeal fills in only the name before it saves, so the
        // digest must already be in the record.
        player_online_info.AccountPass = digest;
    });
}

// The overlay goes up first, so that the window which reports a failed connect takes it down again.
void LoginManager::ConnectServer(std::function<void()> when_ready) {
    LoadingManager::instance().ShowLoading();
    // OnFrame clears a raised flag even when no callback is set, so the callback goes in before
    // the connect starts.
    ConnectOKCallBack = std::move(when_ready);
    TcpMsger::instance().BeginConnectServer();
}

void LoginManager::ShowCreateAccountPanel() {
    // An inner build skips the form and asks for a nameless account straight away.
    if (IsInnerBuild()) LoginWithMac();
    if (CommonData::IsStoreBuild()) CreateAccountPanel::OpenWindow();
}

// Called by message after a new account, and after a login that found no character. In the second
// case the overlay is still up, and either account window may be open or not, so each is looked up
// before it is dismissed.
void LoginManager::ShowCreateCharPanel() {
    LoadingManager::instance().HideLoading();
    if (auto* panel = CreateAccountPanel::Find()) panel->DismissPanel();
    if (auto* panel = AccountPanel::Find()) panel->DismissPanel();
    CreateCharPanel::OpenWindow();
}

void LoginManager::OpenServerListWin() { ServerListWin::OpenWindow(); }
void LoginManager::OpenAccountPanel() { AccountPanel::OpenWindow(); }
void LoginManager::OpenTermWin() { TermWin::OpenWindow(); }

}  // namespace ostrevan
