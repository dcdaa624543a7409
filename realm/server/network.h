#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ostrevan::realm {

// What the realm allows its peers. The defaults suit a realm that anyone on the internet can reach.
struct ConnectionLimits {
    // At once, on all ports together. One more takes the place of the oldest that has not logged in, or failing that
    // of the oldest that has no lord yet, and is closed as soon as it comes if every one plays.
    size_t connections = 128;
    // From connecting to the answer to the greeting, which may take no more than a few hundred bytes.
    std::chrono::milliseconds handshake{5'000};
    // From the answer to the greeting (on the logic server, the ticket) to a login into an account. The client logs in
    // at once.
    std::chrono::milliseconds login{10'000};
    // From the ticket to a lord, for a link that has logged in to an account that has none yet: the player is choosing
    // the name of his new character, and is not hurried, but does not hold his place for ever.
    std::chrono::milliseconds choosing{300'000};
    // Logins into one account, on all links together: this many at once, and then one for each pause. Every login and
    // logout is kept in the journal; a client that lost its link logs in again a few seconds later.
    size_t logins_at_once = 10;
    std::chrono::milliseconds login_pause{6'000};
    // A link that has sent no whole frame for this long is closed. The client ticks every 10 s.
    std::chrono::milliseconds silence{30'000};
    // Output that a client leaves unread, after which its link is closed and nothing more that it asked is answered.
    // A reply travels in one frame of a megabyte at most; the largest, a page of the longest mails, takes 0.8 MB.
    size_t unread = 4 << 20;
};

// The realm's end of one connection, as a protocol that knows no socket.
class Peer {
public:
    virtual ~Peer() = default;

    virtual void Receive(std::span<const uint8_t> bytes) = 0;
    // What is to be sent since the last call.
    virtual std::vector<uint8_t> TakeOutput() = 0;
    // The connection is closed once its output has left.
    virtual bool IsFinished() const = 0;
    // Whether it has logged in to an account, and whether it plays a lord there: when the connections are at their
    // limit, those that play keep their places, and those that have logged in give way after those that have not.
    virtual bool HasLoggedIn() const { return false; }
    virtual bool IsPlaying() const { return false; }
};

// TCP on the loopback addresses. It has no thread: everything happens inside `Receive` and `Send`.
class Network {
public:
    using PeerFactory = std::function<std::unique_ptr<Peer>()>;

    // Reads `limits` whenever it accepts, so that they may change.
    explicit Network(const ConnectionLimits& limits);
    ~Network();

    // Returns the port that is now open, which is any free one for 0, or nothing if it is taken.
    std::optional<uint16_t> Listen(uint16_t port, PeerFactory make_peer);

    // Accepts, reads and drops connections, waiting up to `patience` for the first event. True if there was any.
    bool Receive(std::chrono::milliseconds patience);
    // Sends the peers' output. True if there was any.
    bool Send();

private:
    class Sockets;
    std::unique_ptr<Sockets> sockets_;
};

}  // namespace ostrevan::realm
