#include "foundation/start_requests.h"

#include "engine/log.h"

namespace ostrevan {

void SendStartRequestsAgain() { NotBuilt(); }

}  // namespace ostrevan
