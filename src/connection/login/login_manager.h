#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "connection/login/loading_win.h"
#include "engine/singleton.h"
#include "engine/ui/widgets.h"

namespace ostrevan {

struct ServerInfo;

// The title screen: loads the tables once they are current, keeps the chosen server, and connects to log in or to
// create an account. The results come back through LogicDeal.
class LoginManager : public Singleton<LoginManager> {
public:
    // Raised on the socket's thread once the logic server is ready for a login.
    static inline std::atomic<bool> enable_login = false;

    // Logs in with the player record's account, or creates one for this device when the record has none.
    void StartLogin();
    // `digest` is the password's.
    void LogInWith(const std::string& account, const std::string& digest);
    void CreateMailAccount(const std::string& mail, const std::string& digest);
    void ShowCreateAccountPanel();
    // Takes over the server named in the global state, or else the one with the smallest priority.
    void InitialServerList();

    Toggle& consent() const { return *term_check_box; }

private:
    enum class Phase : uint8_t { kUpdating, kHalted, kReady };

    void OnCreated() override;
    void OnStart() override { LoadUserInfo(); }
    void OnFrame() override;

    void LoadUserInfo();
    void FollowUpdate();
    void LoadTables();
    void Halt(const std::string& reason, bool may_retry);
    void TryAgain();

    void StartWithSavedAccount();
    void AskForPassword();
    void EnterCorrectServer(uint32_t server_id);
    void CreateAccountWithUDID();
    bool TakeDeviceId();
    void LoginWithMac();
    // An empty name lets the server choose one.
    void CreateAccount(const std::string& name, const std::string& digest);
    void ConnectServer(std::function<void()> when_ready);

    void OfferAccountButton();
    void OpenServerListWin();
    void OpenAccountPanel();
    void ShowCreateCharPanel();
    void OpenTermWin();

    OPERATIONS(StartLogin, StartWithSavedAccount, EnterCorrectServer, LoginWithMac, TryAgain, OfferAccountButton,
               OpenServerListWin, OpenAccountPanel, ShowCreateCharPanel, OpenTermWin);
    WIDGET(LoadingWin, loading_win);
    WIDGET(Object, inner_obj);
    WIDGET(Object, inner_account_btn);
    WIDGET(Label, account_name);
    WIDGET(Label, version_label);
    WIDGET(Label, server_name_label);
    WIDGET(Toggle, term_check_box);

    Phase phase_ = Phase::kUpdating;
    std::function<void()> ConnectOKCallBack;
};

// A server's name and status, as the player sees them.
std::string ServerCaption(const ServerInfo& server);

}  // namespace ostrevan
