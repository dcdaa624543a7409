#include "connection/account/register_account_win.h"

#include "foundation/common_data.h"
#include "foundation/input_checks.h"
#include "foundation/popups.h"

namespace ostrevan {

COMPONENT(RegisterAccountWin);

void RegisterAccountWin::MailInputCheck() { KeepOnlyIf(ZelCmn::CheckMailFormat, *account_mail); }

void RegisterAccountWin::RegisterMailAccount() { Submit(BindRequest(account_mail->text())); }

void RegisterAccountWin::RegisterMailAccountRst(ByteView payload) {
    using enum STC_GAMECMD_REGISTER_ACCOUNT_T::enum_rst;
    const auto result = TakeReply(payload);
    if (!result) return;
    if (Refused(*result, {{RST_INVALID_NAME, MB_TEXT::BAD_CHAR}, {RST_NAME_DUP, MB_TEXT::THE_MAIL_REGISTERED}})) return;

    CommonData::player_online_info.BindMail = 1;
    Warn(MB_TEXT::REGISTER_MAIL_ACCOUNT_OK);
    ZelCmn::SendMessage(PrefabName::SettingWin, "InitialData");
    DismissPanel();
}

}  // namespace ostrevan
