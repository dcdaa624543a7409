/*
 * Passes the typed account to LoginManager with the MD5 digest of the password, not the password
 * itself.
 */
#include "connection/login/account_panel.h"

#include "connection/login/login_manager.h"
#include "connection/wire/digest.h"
#include "foundation/popups.h"

namespace ostrevan {

COMPONENT(AccountPanel);

void AccountPanel::InputLogin() {
    if (account_input_name->text().empty()) return Warn(MB_TEXT::ACCOUNT_EMPUTY);
    LoginManager::instance().LogInWith(account_input_name->text(), MD5::CalcMD5String(account_input_pass->text()));
}

void AccountPanel::AskPasswordOf(const std::string& account) {
    account_input_name->SetText(account);
    // Whatever was typed before may belong to another account, so it must not go out with this
    // one.
    account_input_pass->SetText("");
    account_input_pass->TakeFocus();
}

void AccountPanel::ShowCreateAccountPanel() { LoginManager::instance().ShowCreateAccountPanel(); }

}  // namespace ostrevan
