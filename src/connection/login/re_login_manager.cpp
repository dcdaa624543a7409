/*
 * Logs in again over a new connection: StartLogin raises the overlay and connects, and OnFrame
 * sends the login record once the socket's thread has raised enable_login.
 */
#include "connection/login/re_login_manager.h"

#include "connection/loading_manager.h"
#include "connection/login/login_manager.h"
#include "connection/login/saved_account.h"
#include "connection/tcp_msger.h"

namespace ostrevan {

COMPONENT(ReLoginManager);

void ReLoginManager::StartLogin() {
    LoadingManager::instance().ShowLoading();
    TcpMsger::instance().ConnectVardo();
}

void ReLoginManager::OnFrame() {
    // Clearing the flag as it is read keeps one ready connection from sending the record every
    // frame.
    if (!LoginManager::enable_login.exchange(false)) return ChangedNothing();
    SendLoginRecord();
}

}  // namespace ostrevan
