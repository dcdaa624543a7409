#include "connection/account/modify_pass_win.h"

#include "foundation/common_data.h"
#include "foundation/popups.h"

namespace ostrevan {

COMPONENT(ModifyPassWin);

void ModifyPassWin::ModifyPass() { Submit(ChangeRequest(CommonData::player_online_info.AccountName, *old_pass)); }

void ModifyPassWin::ModifyPassRst(ByteView payload) {
    using enum STC_GAMECMD_REGISTER_ACCOUNT_T::enum_rst;
    const auto result = TakeReply(payload);
    if (!result || Refused(*result, {{RST_OLD_PASS_ERR, MB_TEXT::OLD_PASS_WRONG}})) return;
    Warn(MB_TEXT::MODIFY_PASS_OK);
    DismissPanel();
}

}  // namespace ostrevan
