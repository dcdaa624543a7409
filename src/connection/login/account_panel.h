#pragma once

#include <string>

#include "engine/ui/input.h"
#include "engine/window.h"

namespace ostrevan {

// Logging in with a typed account, and the way to register one.
class AccountPanel : public Window<AccountPanel> {
public:
    static constexpr auto kPath = "Login/AccountPanel";

    // With the account filled in, waiting for its password.
    void AskPasswordOf(const std::string& account);

private:
    void InputLogin();
    void ShowCreateAccountPanel();

    OPERATIONS(InputLogin, ShowCreateAccountPanel);
    WIDGET(Input, account_input_name);
    WIDGET(Input, account_input_pass);
};

}  // namespace ostrevan
