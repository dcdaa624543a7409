/*
 * Installs the message routes before loading the login scene, which holds the connection.
 */
#include "app/start.h"

#include "app/features.h"
#include "connection/game_logic_msg.h"
#include "engine/scene.h"
#include "foundation/popups.h"

namespace ostrevan {

void StartGame() {
    GameLogicMsg::SetRoutes(FeatureRoutes());
    TellOfFullFields();
    LoadScene("login");
}

}  // namespace ostrevan
