#pragma once

#include <cstdint>
#include <memory>

#include "engine/services/sockets.h"

namespace ostrevan::platform {

// TCP sockets on Asio.
class AsioSockets final : public Sockets {
public:
    enum class Delivery {
        kPoolThread,
        kPolled,  // receivers run inside Poll, which makes a scripted run repeatable
    };

    explicit AsioSockets(Delivery delivery = Delivery::kPoolThread);
    ~AsioSockets() override;

    Attempt Connect(const std::string& address, uint16_t port, std::chrono::milliseconds timeout) override;
    std::shared_ptr<const FamilyLookUp> LookUpFamily(const std::string& host) override;

    // Delivers whatever has arrived. True if anything had.
    bool Poll();
    // How many pieces of any stream have been delivered so far.
    uint64_t Deliveries() const;

private:
    struct Pool;
    std::unique_ptr<Pool> pool_;
};

}  // namespace ostrevan::platform
