#pragma once

#include "engine/log.h"
#include "records/player_records.h"

namespace ostrevan {

// Another lord's card, opened from the chat.
class ChatCharInfoWin {
public:
    static ChatCharInfoWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const STC_GAMECMD_GET_PLAYER_CARD_T& /*card*/) { NotBuilt(); }
};

}  // namespace ostrevan
