#include "connection/game_logic_msg.h"

#include "connection/loading_manager.h"
#include "connection/routes.h"
#include "records/game_command.h"

namespace ostrevan::GameLogicMsg {
namespace {

Routes table;
Listener listener;

}  // namespace

void SetRoutes(Routes routes) { table = std::move(routes); }

void SetListener(Listener hear) { listener = std::move(hear); }

void DealCmdIn(ByteView pData) {
    WireReader reader(pData);
    const auto head = reader.Read<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>();
    if (!head) return;
    LoadingManager::instance().CheckCmdReturn(head->nGameCmd2);
    const ByteView payload = reader.Rest();
    if (listener) listener(head->nGameCmd2, payload);
    table.Run(head->nGameCmd2, payload);
}

}  // namespace ostrevan::GameLogicMsg
