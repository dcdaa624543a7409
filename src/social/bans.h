#pragma once

#include <cstdint>

namespace ostrevan {

// The kingdom statuses with which the game masters silence a lord.
enum class Ban : uint32_t { BAN_CHAT = 1000, BAN_MAIL = 1001, BAN_GM_MAIL = 1002 };

bool IsBanned(Ban ban);

}  // namespace ostrevan
