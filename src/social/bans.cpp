#include "social/bans.h"

#include "city/kingdom_status_manager.h"

namespace ostrevan {

bool IsBanned(Ban ban) { return KingdomStatusManager::instance().GetStatus(static_cast<uint32_t>(ban)).nEventID1 != 0; }

}  // namespace ostrevan
