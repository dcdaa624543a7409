#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "realm/server/backend.h"
#include "realm/server/network.h"
#include "realm/server/table_shelf.h"
#include "realm/server/update_service.h"

namespace ostrevan::realm {

struct ServerOptions {
    std::string data_dir;
    uint16_t update_port = 0;  // 0 for any free port
    uint16_t access_port = 0;
    bool veteran = false;
    // RealmClock::System() for a realm of its own; it must never go back.
    std::function<UnixTime()> clock;
    ConnectionLimits limits;
    Files* journal_files =
        nullptr;  // tests write the journal through a disk of their own; otherwise the data directory
};

// The whole practice realm: the update service, the access server and the logic server. Apart from the update
// service it has no thread, and acts only inside `Poll`.
class Server {
public:
    explicit Server(ServerOptions options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    // Returns what went wrong, if anything, in one line. After a failure the server is only fit to be destroyed.
    [[nodiscard]] std::optional<std::string> Start();

    // Runs due timers, answers what has arrived (waiting up to `patience` for it) and sends.
    // True if anything was received or sent.
    bool Poll(std::chrono::milliseconds patience = {});
    // The realm's time by its clock.
    UnixTime Now() const;

    std::string UpdateUrl() const { return update_service_->Url(); }
    // With the ports that were really taken.
    const ServerOptions& Options() const { return options_; }
    Backend& Inside() { return backend_; }
    TableShelf& Shelf() { return *shelf_; }
    // The text of the table "server_list" that leads to this server.
    std::string ServerList() const;

private:
    std::optional<std::string> LockDataDir();
    std::optional<std::string> LoadTables();
    std::optional<std::string> Listen();

    ServerOptions options_;
    Seconds ahead_ = 0;  // of the clock, by the journal
    int lock_ = -1;
    Backend backend_;
    std::optional<TableShelf> shelf_;
    std::optional<UpdateService> update_service_;
    std::unique_ptr<Network> network_;
};

}  // namespace ostrevan::realm
