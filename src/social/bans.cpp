#include "social/bans.h"

#include <algorithm>

#include "city/kingdom_status_manager.h"
#include "foundation/formats.h"
#include "foundation/popups.h"
#include "foundation/widgets/countdown_label.h"

namespace ostrevan {

bool StoppedByBan(Ban ban) {
    const StatusUnit status = KingdomStatusManager::instance().GetStatus(static_cast<uint32_t>(ban));
    if (status.nEventID1 == 0) return false;
    // Until the realm says it has ended, it holds for a second more at least.
    const std::string left = ZelCmn::GetFullTimeStrFromSec(std::max(SecondsUntil(status.nLeftTime3), 1));
    switch (ban) {
        // The chat's own refusals are notices that close themselves; the mail writers' are warnings.
        case Ban::BAN_CHAT: Prompt(MB_TEXT::CHAT_BANNED_FOR, left); break;
        case Ban::BAN_MAIL: Warn(MB_TEXT::MAIL_BANNED_FOR, left); break;
        case Ban::BAN_GM_MAIL: Warn(MB_TEXT::GM_MAIL_BANNED_FOR, left); break;
    }
    return true;
}

}  // namespace ostrevan
