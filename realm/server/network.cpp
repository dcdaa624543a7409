/*
 * Moves bytes between loopback TCP sockets and the peers that speak the protocol, with one asio
 * context whose handlers run only while the caller is inside Receive. An accepted socket becomes a
 * Connection with a peer from its listener's factory. Reads hand their bytes to that peer as they
 * complete, but its output is collected and written only by Send, so the caller has to keep
 * calling both. Closing a connection drops its peer at once, while its entry stays in the list
 * until the next Send erases it.
 */
#include "realm/server/network.h"

#include <algorithm>
#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <list>

namespace ostrevan::realm {
namespace {

using asio::ip::tcp;

// An accept that failed, for want of files as a rule, fails again if it is tried at once.
constexpr std::chrono::milliseconds kAcceptPause{100};

// One accepted socket with its protocol. Its pending read keeps it alive.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, std::unique_ptr<Peer> peer, const ConnectionLimits& limits)
        : socket_(std::move(socket)), peer_(std::move(peer)), limits_(limits) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // With a blocking socket, one client that stops reading would hold up write_some in Send,
        // and with it every other connection.
        socket_.non_blocking(true, ignored);
    }

    bool IsOpen() const { return peer_ != nullptr; }
    bool HasLoggedIn() const { return peer_ && peer_->HasLoggedIn(); }
    bool IsPlaying() const { return peer_ && peer_->IsPlaying(); }

    void Read() {
        // The buffer has to outlive this call, and the captured pointer sees to that even after
        // Send has erased the connection. The next read starts only after the peer has taken these
        // bytes, so they are not overwritten.
        socket_.async_read_some(asio::buffer(received_),
                                [self = shared_from_this()](asio::error_code error, size_t size) {
                                    // MakeRoom or Send may have closed the connection while a
                                    // successful read was already queued, and then there is no
                                    // peer to take it.
                                    if (error || !self->IsOpen()) return self->Close();
                                    self->peer_->Receive({self->received_.data(), size});
                                    self->Read();
                                });
    }

    bool Send() {
        if (!IsOpen()) return false;
        const auto output = peer_->TakeOutput();
        unsent_.insert(unsent_.end(), output.begin(), output.end());

        asio::error_code error;
        const size_t sent = unsent_.empty() ? 0 : socket_.write_some(asio::buffer(unsent_), error);
        // A write may take only a part: if 6,000 of 10,000 bytes go out, the other 4,000 stay in
        // front and leave before any newer output. After an error `sent` is 0 and nothing is
        // removed.
        unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<ptrdiff_t>(sent));
        // A full socket buffer is no failure, as the rest waits for the next call. What counts
        // against the limit is what remains after the write.
        const bool broken = (error && error != asio::error::would_block) || unsent_.size() > limits_.unread;
        if (broken || peer_->IsFinished()) Close();
        return sent > 0;
    }

    void Close() {
        asio::error_code ignored;
        socket_.close(ignored);
        peer_.reset();
    }

private:
    tcp::socket socket_;
    std::unique_ptr<Peer> peer_;
    const ConnectionLimits& limits_;
    std::array<uint8_t, 16384> received_{};
    std::vector<uint8_t> unsent_;
};

}  // namespace

class Network::Sockets {
public:
    explicit Sockets(const ConnectionLimits& limits) : limits_(limits) {}
    ~Sockets() {
        // Pending reads share ownership of the connections, so without this the peers would live
        // on until the context is destroyed.
        for (const auto& connection : connections_) connection->Close();
    }

    std::optional<uint16_t> Listen(const tcp::endpoint& endpoint, const PeerFactory& make_peer) {
        tcp::acceptor acceptor(context_);
        asio::error_code error;
        acceptor.open(endpoint.protocol(), error);
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(endpoint, error);
        if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
        if (error) return std::nullopt;

        Listener& listener = listeners_.emplace_back(std::move(acceptor), asio::steady_timer(context_), make_peer);
        Accept(listener);
        return listener.acceptor.local_endpoint(error).port();
    }

    bool Receive(std::chrono::milliseconds patience) {
        // Waits for the first event only; poll then runs whatever else is ready without waiting.
        size_t events = patience.count() > 0 ? context_.run_one_for(patience) : 0;
        events += context_.poll();
        return events > 0;
    }

    bool Send() {
        bool sent = false;
        // `|=` does not short-circuit, so each connection gets its turn even after one has sent
        // something.
        for (const auto& connection : connections_) sent |= connection->Send();
        std::erase_if(connections_, [](const auto& connection) { return !connection->IsOpen(); });
        return sent;
    }

private:
    struct Listener {
        tcp::acceptor acceptor;
        asio::steady_timer pause;
        PeerFactory make_peer;
    };

    void Accept(Listener& listener) {
        listener.acceptor.async_accept([this, &listener](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                listener.pause.expires_after(kAcceptPause);
                listener.pause.async_wait([this, &listener](asio::error_code cancelled) {
                    if (!cancelled) Accept(listener);
                });
                return;
            }
            // Connections that never log in, or never get a lord, must not keep out those that would. One over the
            // limit that finds every place taken by a player is closed at once, which tells its client more than a wait
            // in the queue would.
            if (OpenConnections() >= limits_.connections) MakeRoom();
            if (OpenConnections() < limits_.connections) {
                connections_.push_back(std::make_shared<Connection>(std::move(socket), listener.make_peer(), limits_));
                connections_.back()->Read();
            }
            // Keeps an accept or a pause pending for each listener, so that the context does not
            // run out of work and stop.
            Accept(listener);
        });
    }

    // Closes the oldest connection that has not logged in, or else the oldest that has no lord, if there is one.
    void MakeRoom() {
        auto waiting = std::ranges::find_if(
            connections_, [](const auto& connection) { return connection->IsOpen() && !connection->HasLoggedIn(); });
        if (waiting == connections_.end()) {
            waiting = std::ranges::find_if(
                connections_, [](const auto& connection) { return connection->IsOpen() && !connection->IsPlaying(); });
        }
        if (waiting != connections_.end()) (*waiting)->Close();
    }

    // Counts by state because closed connections stay listed until Send: with a limit of 128, a
    // list of 128 with one just closed counts as 127 and has room.
    size_t OpenConnections() const {
        return static_cast<size_t>(
            std::ranges::count_if(connections_, [](const auto& connection) { return connection->IsOpen(); }));
    }

    const ConnectionLimits& limits_;
    // Declared before the listeners and connections, so it is destroyed after them.
    asio::io_context context_{1};
    // A list, because pending handlers hold references to its elements, which a growing vector
    // would move.
    std::list<Listener> listeners_;
    std::vector<std::shared_ptr<Connection>> connections_;
};

Network::Network(const ConnectionLimits& limits) : sockets_(std::make_unique<Sockets>(limits)) {}

Network::~Network() = default;

std::optional<uint16_t> Network::Listen(uint16_t port, PeerFactory make_peer) {
    // For port 0 the second call gets the number that the first one obtained, so both families
    // share it.
    const auto opened = sockets_->Listen({asio::ip::address_v4::loopback(), port}, make_peer);
    // Not every machine has IPv6, and the client tries both families.
    if (opened) sockets_->Listen({asio::ip::address_v6::loopback(), *opened}, make_peer);
    return opened;
}

bool Network::Receive(std::chrono::milliseconds patience) { return sockets_->Receive(patience); }

bool Network::Send() { return sockets_->Send(); }

}  // namespace ostrevan::realm
