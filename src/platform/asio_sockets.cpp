#include "platform/asio_sockets.h"

#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <mutex>
#include <thread>

namespace ostrevan::platform {
namespace {

using asio::ip::tcp;

// Shared with the pending read, so that the buffer outlives a socket closed meanwhile.
struct Stream {
    explicit Stream(asio::io_context& context) : socket(context) {}

    // Held while the receiver runs, which is how Close waits for it. Recursive because a receiver may send.
    std::recursive_mutex mutex;
    tcp::socket socket;
    Socket::Receiver receiver;
    std::array<uint8_t, 64 * 1024> buffer;
};

void ReadNext(const std::shared_ptr<Stream>& stream) {
    stream->socket.async_read_some(asio::buffer(stream->buffer), [stream](std::error_code error, size_t size) {
        const std::scoped_lock lock(stream->mutex);
        if (!stream->socket.is_open() || (error && error != asio::error::eof)) return;
        stream->receiver({stream->buffer.data(), size});
        if (!error) ReadNext(stream);
    });
}

class AsioSocket final : public Socket {
public:
    AsioSocket(std::shared_ptr<asio::io_context> context, tcp protocol, int descriptor)
        : context_(std::move(context)), stream_(std::make_shared<Stream>(*context_)) {
        std::error_code ignored;
        stream_->socket.assign(protocol, descriptor, ignored);
        stream_->socket.set_option(tcp::no_delay(true), ignored);
        // Requests are tiny, so a full send buffer means a dead peer: fail the write rather than freeze the frame.
        stream_->socket.non_blocking(true, ignored);
    }

    ~AsioSocket() override { Close(); }

    void StartReceiving(Receiver receiver) override {
        const std::scoped_lock lock(stream_->mutex);
        stream_->receiver = std::move(receiver);
        ReadNext(stream_);
    }

    bool Send(std::span<const uint8_t> bytes) override {
        const std::scoped_lock lock(stream_->mutex);
        std::error_code error;
        asio::write(stream_->socket, asio::buffer(bytes.data(), bytes.size()), error);
        return !error;
    }

    void Close() override {
        const std::scoped_lock lock(stream_->mutex);
        std::error_code ignored;
        stream_->socket.close(ignored);
    }

private:
    std::shared_ptr<asio::io_context> context_;  // a socket may outlive the service that made it
    std::shared_ptr<Stream> stream_;
};

}  // namespace

struct AsioSockets::Pool {
    std::shared_ptr<asio::io_context> context = std::make_shared<asio::io_context>();
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(*context);
    std::jthread thread;
};

AsioSockets::AsioSockets(Delivery delivery) : pool_(std::make_unique<Pool>()) {
    if (delivery == Delivery::kPoolThread) pool_->thread = std::jthread([context = pool_->context] { context->run(); });
}

AsioSockets::~AsioSockets() { pool_->context->stop(); }

Sockets::Attempt AsioSockets::Connect(const std::string& address, uint16_t port, std::chrono::milliseconds timeout) {
    std::error_code error;
    const tcp::endpoint server(asio::ip::make_address(address, error), port);
    // A context of its own runs the connect on this thread; one given up on leaves nothing behind in the pool.
    asio::io_context waiting;
    tcp::socket socket(waiting);
    if (!error) socket.open(server.protocol(), error);
    if (error) return {.unusable_address = true};

    error = asio::error::timed_out;
    socket.async_connect(server, [&error](std::error_code result) { error = result; });
    waiting.run_for(timeout);
    if (error) return {};
    return {std::make_unique<AsioSocket>(pool_->context, server.protocol(), socket.release(error))};
}

std::optional<AddressFamily> AsioSockets::FamilyOf(const std::string& host) {
    std::error_code error;
    const auto found = tcp::resolver(*pool_->context).resolve(host, "", error);
    if (error || found.empty()) return std::nullopt;
    return found.begin()->endpoint().address().is_v6() ? AddressFamily::kIPv6 : AddressFamily::kIPv4;
}

bool AsioSockets::Poll() { return pool_->context->poll() > 0; }

}  // namespace ostrevan::platform
