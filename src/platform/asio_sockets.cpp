#include "platform/asio_sockets.h"

#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace ostrevan::platform {
namespace {

using asio::ip::tcp;

// Shared with the pending read and write, so that their buffers outlive a socket closed meanwhile.
struct Stream {
    Stream(asio::io_context& context, std::shared_ptr<std::atomic<uint64_t>> counted)
        : socket(context), deliveries(std::move(counted)) {}

    // Held while the receiver runs, which is how Close waits for it. Recursive because a receiver may send.
    std::recursive_mutex mutex;
    tcp::socket socket;
    Socket::Receiver receiver;
    std::array<uint8_t, 64 * 1024> buffer;
    bool paused = false;  // the receiver asked for no more for now
    // What the kernel could not take yet: `writing` is being written and stays untouched until that is done,
    // `waiting` comes after it.
    std::vector<uint8_t> writing;
    std::vector<uint8_t> waiting;
    bool write_failed = false;
    std::shared_ptr<std::atomic<uint64_t>> deliveries;  // shared by every stream of the service
};

void ReadNext(const std::shared_ptr<Stream>& stream) {
    stream->socket.async_read_some(asio::buffer(stream->buffer), [stream](std::error_code error, size_t size) {
        const std::scoped_lock lock(stream->mutex);
        if (!stream->socket.is_open() || (error && error != asio::error::eof)) return;
        stream->deliveries->fetch_add(1, std::memory_order_relaxed);
        const bool more = stream->receiver({stream->buffer.data(), size});
        if (error) return;
        if (more) {
            ReadNext(stream);
        } else {
            stream->paused = true;
        }
    });
}

void WriteNext(const std::shared_ptr<Stream>& stream) {
    stream->socket.async_write_some(asio::buffer(stream->writing), [stream](std::error_code error, size_t size) {
        const std::scoped_lock lock(stream->mutex);
        if (!stream->socket.is_open()) return;
        if (error) {
            stream->write_failed = true;
            return;
        }
        auto& writing = stream->writing;
        writing.erase(writing.begin(), writing.begin() + static_cast<std::ptrdiff_t>(size));
        if (writing.empty()) std::swap(writing, stream->waiting);
        if (!writing.empty()) WriteNext(stream);
    });
}

class AsioSocket final : public Socket {
public:
    AsioSocket(std::shared_ptr<asio::io_context> context, std::shared_ptr<std::atomic<uint64_t>> deliveries,
               tcp protocol, int descriptor)
        : context_(std::move(context)), stream_(std::make_shared<Stream>(*context_, std::move(deliveries))) {
        std::error_code ignored;
        stream_->socket.assign(protocol, descriptor, ignored);
        stream_->socket.set_option(tcp::no_delay(true), ignored);
        // A write never waits for the peer: what the kernel cannot take yet is kept and written later.
        stream_->socket.non_blocking(true, ignored);
    }

    ~AsioSocket() override { Close(); }

    void StartReceiving(Receiver receiver) override {
        const std::scoped_lock lock(stream_->mutex);
        stream_->receiver = std::move(receiver);
        ReadNext(stream_);
    }

    void ResumeReceiving() override {
        const std::scoped_lock lock(stream_->mutex);
        if (!std::exchange(stream_->paused, false) || !stream_->socket.is_open()) return;
        ReadNext(stream_);
    }

    bool Send(std::span<const uint8_t> bytes) override {
        const std::scoped_lock lock(stream_->mutex);
        Stream& stream = *stream_;
        if (stream.write_failed || !stream.socket.is_open()) return false;
        if (!stream.writing.empty()) {
            if (stream.writing.size() + stream.waiting.size() + bytes.size() > kMostUnsent) return false;
            stream.waiting.insert(stream.waiting.end(), bytes.begin(), bytes.end());
            return true;
        }
        std::error_code error;
        const size_t written = stream.socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
        if (error && error != asio::error::would_block) return false;
        const auto rest = bytes.subspan(error ? 0 : written);
        if (rest.empty()) return true;
        if (rest.size() > kMostUnsent) return false;
        stream.writing.assign(rest.begin(), rest.end());
        WriteNext(stream_);
        return true;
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
    std::shared_ptr<std::atomic<uint64_t>> deliveries = std::make_shared<std::atomic<uint64_t>>(0);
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
    return {std::make_unique<AsioSocket>(pool_->context, pool_->deliveries, server.protocol(), socket.release(error))};
}

std::shared_ptr<const FamilyLookUp> AsioSockets::LookUpFamily(const std::string& host) {
    auto answer = std::make_shared<FamilyLookUp>();
    const auto family_of = [](const asio::ip::address& address) {
        return address.is_v6() ? AddressFamily::kIPv6 : AddressFamily::kIPv4;
    };
    std::error_code error;
    if (const auto address = asio::ip::make_address(host, error); !error) {
        answer->family = family_of(address);
        answer->done = true;
        return answer;
    }
    // A thread of its own, which nothing waits for: a resolver that does not answer must not hold up even the quit.
    std::thread([answer, host, family_of] {
        asio::io_context context;
        std::error_code failed;
        const auto found = tcp::resolver(context).resolve(host, "", failed);
        if (!failed && !found.empty()) answer->family = family_of(found.begin()->endpoint().address());
        answer->done = true;
    }).detach();
    return answer;
}

bool AsioSockets::Poll() { return pool_->context->poll() > 0; }

uint64_t AsioSockets::Deliveries() const { return pool_->deliveries->load(std::memory_order_relaxed); }

}  // namespace ostrevan::platform
