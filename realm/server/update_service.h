#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "realm/server/table_shelf.h"

namespace httplib {
class Server;
}

namespace ostrevan::realm {

// Serves a shelf over HTTP on the loopback address, from threads of its own.
class UpdateService {
public:
    // The file on the shelf that is the router's answer.
    static constexpr const char* kRouterFile = "router";

    explicit UpdateService(TableShelf& shelf);
    ~UpdateService();

    // Takes any free port for 0. False if the port is taken.
    bool Start(uint16_t port);

    uint16_t Port() const { return port_; }
    // What the client's --update-url should be.
    std::string Url() const;

private:
    TableShelf& shelf_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    uint16_t port_ = 0;
};

}  // namespace ostrevan::realm
