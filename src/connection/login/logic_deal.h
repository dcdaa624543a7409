#pragma once

#include "connection/wire/bytes.h"

namespace ostrevan::LogicDeal {

// The first reader of every record from the logic server. It acts on login, account and character results itself and
// passes game commands on.
void DealCmdIn_Logic(ByteView payload);

}  // namespace ostrevan::LogicDeal
