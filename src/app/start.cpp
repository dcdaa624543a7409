#include "app/start.h"

#include "app/features.h"
#include "connection/game_logic_msg.h"
#include "engine/scene.h"

namespace ostrevan {

void StartGame() {
    GameLogicMsg::SetRoutes(FeatureRoutes());
    LoadScene("login");
}

}  // namespace ostrevan
