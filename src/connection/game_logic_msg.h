#pragma once

#include <functional>

#include "connection/wire/bytes.h"
#include "records/game_msg.h"

namespace ostrevan {

class Routes;

// The one road from the network into the features.
namespace GameLogicMsg {

// Set once, before the first scene loads.
void SetRoutes(Routes routes);
// Hears every command before its handler does.
using Listener = std::function<void(GAME_MSG number, ByteView payload)>;
void SetListener(Listener hear);

// `pData` is a whole reply or notice, head included. The loading overlay hears of it before its handler does.
void DealCmdIn(ByteView pData);

}  // namespace GameLogicMsg
}  // namespace ostrevan
