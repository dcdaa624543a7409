#include "connection/login/create_account_panel.h"

#include "connection/login/login_manager.h"
#include "foundation/input_checks.h"

namespace ostrevan {

COMPONENT(CreateAccountPanel);

// The title screen's consent box is covered by this window, which therefore repeats it.
void CreateAccountPanel::OnCreated() {
    term_check_box->SetChecked(LoginManager::instance().consent().checked());
    term_check_box->on_change = [](bool agreed) { LoginManager::instance().consent().SetChecked(agreed); };
}

void CreateAccountPanel::CreateAccountManual() {
    if (!ZelCmn::CheckMailFormat(manual_account->text()) || !password->CheckFormat() || !password->CheckSame()) return;
    LoginManager::instance().CreateMailAccount(manual_account->text(), password->Digest());
}

}  // namespace ostrevan
