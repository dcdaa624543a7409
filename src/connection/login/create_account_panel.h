#pragma once

#include "connection/account/new_password.h"
#include "engine/ui/widgets.h"
#include "engine/window.h"

namespace ostrevan {

// Registers a new account under a mail address.
class CreateAccountPanel : public Window<CreateAccountPanel> {
public:
    static constexpr auto kPath = "Login/CreateAccountPanel";

private:
    void OnCreated() override;
    void CreateAccountManual();

    OPERATIONS(CreateAccountManual);
    WIDGET(Input, manual_account);
    WIDGET(NewPassword, password);
    WIDGET(Toggle, term_check_box);
};

}  // namespace ostrevan
