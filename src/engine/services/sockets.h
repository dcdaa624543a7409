#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace ostrevan {

// A connected TCP socket. Send may be called from any thread.
class Socket {
public:
    // Runs on a pool thread with each piece of the stream, and with no bytes once the peer has closed. A receive error
    // ends the calls without a word. Returning false stops the reading until ResumeReceiving, so that a peer which
    // sends faster than the game takes is held back by the network rather than by the player's memory.
    using Receiver = std::function<bool(std::span<const uint8_t>)>;

    // What the kernel cannot take yet is kept, up to this many bytes, and written as soon as it can.
    static constexpr size_t kMostUnsent = 1 << 20;

    virtual ~Socket() = default;

    virtual void StartReceiving(Receiver receiver) = 0;
    // Reads again after the receiver has asked for a pause; nothing when it has not.
    virtual void ResumeReceiving() = 0;
    // Sends all of `bytes` after what went before, without waiting for the peer. False on any error, and when more
    // than kMostUnsent bytes would wait.
    virtual bool Send(std::span<const uint8_t> bytes) = 0;
    // Once this returns the receiver is not running and never runs again. Destruction closes too.
    virtual void Close() = 0;
};

enum class AddressFamily { kIPv4, kIPv6 };

// A look-up that runs while the game goes on.
struct FamilyLookUp {
    std::atomic<bool> done = false;
    std::optional<AddressFamily> family;  // none when the look-up failed; read it once `done` holds
};

class Sockets {
public:
    struct Attempt {
        std::unique_ptr<Socket> socket;  // null when the connect failed
        bool unusable_address = false;   // it could not even be tried
    };

    virtual ~Sockets() = default;

    // `address` is numeric. Blocks for at most `timeout`.
    virtual Attempt Connect(const std::string& address, uint16_t port, std::chrono::milliseconds timeout) = 0;
    // Looks up the family of the first address that `host` resolves to, without waiting for the answer. A numeric
    // `host` is done at once.
    virtual std::shared_ptr<const FamilyLookUp> LookUpFamily(const std::string& host) = 0;
};

}  // namespace ostrevan
