#pragma once

#include "connection/account/account_form.h"
#include "foundation/prefab_name.h"

namespace ostrevan {

// Binds a mail address and a password to a device account, so that it can be entered from another device.
class RegisterAccountWin : public Window<RegisterAccountWin, AccountForm> {
public:
    static constexpr auto kPath = PrefabName::RegisterAccountWin;

private:
    void MailInputCheck();
    void RegisterMailAccount();
    void RegisterMailAccountRst(ByteView payload);

    OPERATIONS(MailInputCheck, RegisterMailAccount, RegisterMailAccountRst);
    WIDGET(Input, account_mail);
};

}  // namespace ostrevan
