#pragma once

#include <optional>

#include "connection/account/new_password.h"
#include "connection/wire/bytes.h"
#include "engine/window.h"
#include "records/account_records.h"

namespace ostrevan {

// What the windows that set a password share. Reply 1002 goes to every one of them that is open, so each keeps what it
// sent and acts only on the answer to that.
class AccountForm : public WindowBase {
protected:
    // Each gives the request once the fields have passed their checks; otherwise the player has been told why not.
    std::optional<CTS_GAMECMD_REGISTER_ACCOUNT_T> BindRequest(const std::string& mail) const;
    std::optional<CTS_GAMECMD_REGISTER_ACCOUNT_T> ChangeRequest(const std::string& account,
                                                                const Input& old_pass) const;

    void Submit(const std::optional<CTS_GAMECMD_REGISTER_ACCOUNT_T>& request);
    // The result, if this window was waiting for it. On success the account and digest that it sent have been saved.
    std::optional<STC_GAMECMD_REGISTER_ACCOUNT_T::enum_rst> TakeReply(ByteView payload);

    WIDGET(NewPassword, password);

private:
    std::optional<CTS_GAMECMD_REGISTER_ACCOUNT_T> sent_;
};

}  // namespace ostrevan
