#pragma once

#include "foundation/prefab_name.h"
#include "social/player_card_window.h"

namespace ostrevan {

// Another lord's card, opened from any list that names him.
class PlayerSmpInfoWin : public Window<PlayerSmpInfoWin, PlayerCardWindow> {
public:
    static constexpr auto kPath = PrefabName::PlayerSmpInfoWin;
};

}  // namespace ostrevan
