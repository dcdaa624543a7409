#include "connection/game_logic_msg.h"

#include "connection/loading_manager.h"
#include "connection/routes.h"
#include "records/game_command.h"

namespace ostrevan::GameLogicMsg {
namespace {

Routes table;

}  // namespace

void SetRoutes(Routes routes) { table = std::move(routes); }

bool HasRoute(GAME_MSG number) { return table.Has(number); }

void DealCmdIn(ByteView pData) {
    WireReader reader(pData);
    const auto head = reader.Read<QRN_LPGAMEPLAY_CLIENT_GAME_CMD_T>();
    if (!head) return;
    LoadingManager::instance().CheckCmdReturn(head->nGameCmd2);
    table.Run(head->nGameCmd2, reader.Rest());
}

}  // namespace ostrevan::GameLogicMsg
