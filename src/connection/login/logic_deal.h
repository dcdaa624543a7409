#pragma once

#include "connection/wire/bytes.h"

namespace ostrevan::LogicDeal {

// The first reader of every record from the logic server. It acts on login, account and character results itself and
// passes game commands on.
void DealCmdIn_Logic(ByteView payload);

// Told of every record that goes out. A login, account or character result is taken only while a request of its kind
// waits for it; any other is dropped.
void Sent(ByteView record);
// The link is gone, and with it every result that it still owed.
void ForgetRequests();

}  // namespace ostrevan::LogicDeal
