#pragma once

#include "connection/account/account_form.h"
#include "engine/ui/tween.h"

namespace ostrevan {

// The older all-in-one account window. It speaks the older requests, whose replies only end the wait.
class AccountManageWin : public Window<AccountManageWin, AccountForm> {
public:
    static constexpr auto kPath = "AccountManageWin";

    void RevealPanel();
    void DismissPanel() override;

private:
    void OnCreated() override;
    void MailInputCheck();
    void RegisterMailAccount();
    void ModifyPass();
    void BandUdid();

    OPERATIONS(RevealPanel, MailInputCheck, RegisterMailAccount, ModifyPass, BandUdid);
    WIDGET(Tween, tween_position);
    WIDGET(Input, account_mail);
    WIDGET(Input, old_pass);
    WIDGET(Object, old_pass_row);
    WIDGET(Object, register_desc);
    WIDGET(Object, register_btn);
    WIDGET(Object, modify_pass_btn);
    WIDGET(Object, band_btn);
};

}  // namespace ostrevan
