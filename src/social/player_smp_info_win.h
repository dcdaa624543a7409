#pragma once

#include "engine/log.h"
#include "records/player_records.h"

namespace ostrevan {

// Another lord's card.
class PlayerSmpInfoWin {
public:
    static PlayerSmpInfoWin* OpenWindow() {
        NotBuilt();
        return {};
    }
    void InitialData(const STC_GAMECMD_GET_PLAYER_CARD_T& /*card*/) { NotBuilt(); }
};

}  // namespace ostrevan
