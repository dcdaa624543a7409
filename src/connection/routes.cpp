/*
 * Fills and reads the table that leads from a command number to its handler; the first route for a
 * number stays, and a second is logged and dropped.
 */
#include "connection/routes.h"

#include "engine/log.h"
#include "engine/window.h"

namespace ostrevan {

void Routes::AddByPath(GAME_MSG number, std::vector<WindowOperation> targets) {
    // The handler owns the list but not the strings its entries point to, which must outlive it.
    Insert(number, [targets = std::move(targets)](ByteView payload) {
        for (const auto& [path, operation] : targets) ZelCmn::SendMessage(path, operation, payload);
    });
}

void Routes::Insert(GAME_MSG number, Handler handler) {
    if (!handlers_.emplace(number, std::move(handler)).second) {
        LogError("Command {} has two routes", static_cast<int32_t>(number));
    }
}

void Routes::Run(GAME_MSG number, ByteView payload) const {
    if (const auto route = handlers_.find(number); route != handlers_.end()) route->second(payload);
}

}  // namespace ostrevan
