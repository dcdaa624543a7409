#include "foundation/windows/redeem_win.h"

#include "connection/requests.h"
#include "foundation/popups.h"

namespace ostrevan {

COMPONENT(RedeemWin);

void RedeemWin::ReqRedeem() {
    if (code_input->text().empty()) return Warn(MB_TEXT::REDEEM_NOT_NULL);
    SendAndAwait(CTS_GAMECMD_USE_CARD_T{.szCard4 = code_input->text()});
}

// A code whose gift cannot all be held is left unused, and the window keeps it to redeem again.
void RedeemWin::ReqRedeemRst(const STC_GAMECMD_USE_CARD_T& reply) {
    using enum STC_GAMECMD_USE_CARD_T::enum_rst;
    constexpr int32_t kHeldTooMany = -30;
    if (Refused(reply.nRst1,
                {{RST_ALREADY_USED, MB_TEXT::REDEEM_HAS_USED},
                 {RST_ACCOUNT_USED_FULL, MB_TEXT::REDEEM_NUMBER_FULL},
                 {RST_CHAR_USED_FULL, MB_TEXT::REDEEM_NUMBER_FULL},
                 {kHeldTooMany, MB_TEXT::CODE_GIFT_HELD_TOO_MANY}},
                MB_TEXT::REDEEM_INVALID)) {
        return;
    }
    DismissPanel();
    PromptUntilTapped(MB_TEXT::REDEEM_SUCCESS);
}

}  // namespace ostrevan
