#pragma once

namespace ostrevan {

// After a reconnect: every feature asks for its state again.
void SendStartRequestsAgain();

}  // namespace ostrevan
