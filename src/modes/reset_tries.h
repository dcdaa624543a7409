#pragma once

#include <cstdint>

#include "records/reset_records.h"

namespace ostrevan {

// Asks for new tries under a mode's command number. `buy_use` pays in diamonds.
void ResetTryNum(GAME_MSG command, bool buy_use);

// All that the modes' reset replies share: takes the price or shows the refusal, and closes the use-item window. True
// when the mode is to restore its tries and refresh its windows.
bool SettleReset(const ResetTriesReply& reply, uint32_t reset_item);

}  // namespace ostrevan
