#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "realm/server/accounts.h"
#include "realm/server/network.h"
#include "realm/server/saved_realm.h"

namespace ostrevan::realm {

class LogicLink;

// What all the links of a server share.
struct Backend {
    // The journal goes to `journal_files` if it is given.
    explicit Backend(std::string data_dir, Files* journal_files = nullptr)
        : files(std::move(data_dir)), realm(journal_files ? *journal_files : files) {}

    Files files;
    Accounts accounts{files};
    SavedRealm realm;
    bool veteran = false;  // how new characters start
    ConnectionLimits limits;

    std::string version;
    uint16_t logic_port = 0;
    int32_t last_connection_id = 0;
    std::map<int32_t, int32_t> tickets;  // the pass number of each client that the access server has sent on
    std::vector<LogicLink*> links;       // oldest first
    // For each account that has logged in, when the logins it has had are paid for (`ConnectionLimits::login_pause`).
    std::map<uint64_t, std::chrono::steady_clock::time_point> logins_due;

    // Sees every record first, and returns true for one that it has dealt with. Only tests set it.
    std::function<bool(LogicLink& link, ByteView record)> intercept;
    // Sees every record pushed to a client, and returns true for one that it keeps back. Only tests set it.
    std::function<bool(LogicLink& link, ByteView record)> withhold;
    // Hears the outcome of every game command that a feature answered. Only tests set it.
    std::function<void(LogicLink& link, GAME_MSG command, const Outcome& outcome)> answered;
};

}  // namespace ostrevan::realm
