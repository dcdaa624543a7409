#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "connection/tcp_state.h"
#include "connection/wire/frames.h"
#include "engine/services/sockets.h"

namespace ostrevan {

// The socket to the current server and all that the main thread shares with the socket's thread, which assembles
// frames, answers key exchanges and queues data frames. Every public operation is for the main thread.
class ServerLink {
public:
    // Past either of these the socket is not read until the game has taken a frame. A frame that arrives whole is
    // always queued, however large.
    static constexpr size_t kMostQueuedFrames = 1024;
    static constexpr size_t kMostQueuedBytes = 4 << 20;

    // `logic_ready` is raised, on the socket's thread, once the logic server's keys are in place.
    explicit ServerLink(std::atomic<bool>& logic_ready) : logic_ready_(logic_ready) {}
    ~ServerLink() { Disconnect(); }

    // Replaces the current socket, and forgets whatever that one had delivered.
    void Open(std::unique_ptr<Socket> socket, TcpSate server);
    // Leaves the access server, keeping its ticket for the logic server.
    void Redirect(const VARDO4Web_CLIENT_GOTOCLS4Web_T& redirect);
    // Back to the state before any connect.
    void Clear();
    void Fail(const char* reason);

    // False, and nothing is sent, until the logic server has exchanged keys.
    bool SendRecord(ByteView record);
    void SendTickData();
    // Fails the link unless some frame has arrived since the last check.
    void CheckAlive();
    // The sub-command and record of the oldest data frame. One with a wrong check byte fails the link instead.
    std::optional<Bytes> TakeUnit();
    // Once the link has fallen: the last unit that came before it did, read as the logic server's, where a server says
    // why it closed the link. What came before it is read and dropped.
    std::optional<Bytes> TakeLastWord();

    TcpSate State() const { return tcpstate; }
    bool IsUp() const;
    bool Greeted() const { return CntrID != 0; }
    bool HasQueuedFrames() const;
    // Of the data frames that wait for the game.
    size_t QueuedBytes() const;
    // Why the link last failed or refused a record.
    std::string_view LastError() const { return err_str.load(); }

private:
    void Disconnect();
    void SendData(ByteView frame);

    // On the socket's thread. False while the queue is full.
    bool Receive(ByteView bytes);
    bool QueueFull() const;
    void DealCmdIn_Basic(Frame frame);
    void AnswerGreeting(const Frame& frame);
    void SendKeyData(ByteView record, int32_t connection_id);
    void SetCodeKey(ByteView srcKey);

    // Changed by the main thread only while no receiver can run.
    std::unique_ptr<Socket> socket_;
    FrameSplitter splitter_;
    int32_t ConnectClsID = 0;
    int32_t ConnectClsPass = 0;

    std::atomic<bool>& logic_ready_;
    std::atomic<TcpSate> tcpstate = TcpSate::nothing;
    std::atomic<int32_t> CntrID = 0;
    std::atomic<bool> recvtick = false;
    std::atomic<const char*> err_str = "";

    // Guards what follows. Never held across a socket call: receivers take it while holding the socket's own lock.
    mutable std::mutex mutex_;
    std::deque<Bytes> messagequeue;
    size_t queued_bytes_ = 0;
    LinkKey sendkey{};
    LinkKey recvkey{};
};

}  // namespace ostrevan
