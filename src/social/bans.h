#pragma once

#include <cstdint>

namespace ostrevan {

// The kingdom statuses with which the game masters silence a lord.
enum class Ban : uint32_t { BAN_CHAT = 1000, BAN_MAIL = 1001, BAN_GM_MAIL = 1002 };

// For a send that the ban stops: true while it holds, after telling the lord how long it has yet to run. What he wrote
// stays where it is.
bool StoppedByBan(Ban ban);

}  // namespace ostrevan
