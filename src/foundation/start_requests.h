#pragma once

namespace ostrevan {

// After a reconnect: every manager asks again for what it asked when the main scene started.
void SendStartRequestsAgain();

}  // namespace ostrevan
