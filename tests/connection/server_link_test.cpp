/*
 * Plays a server byte by byte on a loopback port and checks what the link sends, queues and
 * reports. The link works on its own thread, so a test either polls for a result through
 * Eventually or blocks in ServerReads until the bytes have come. A frame here is a 4-byte
 * little-endian size, a 4-byte connection id, a command byte and a body, and the size counts the
 * command and the body. One ServerLink serves a whole test, and a new Connect replaces the
 * connection under it.
 */
#include "connection/server_link.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "connection/wire/codec.h"
#include "platform/asio_sockets.h"
#include "tests/support/hex.h"

namespace ostrevan::test {
namespace {

using namespace std::chrono_literals;

const Bytes kKey = Hex("000102030405060708090a0b0c0d0e0f");
// The size 1d is 29: the command 01, three 4-byte numbers and the 16 key bytes that the last
// number announces. With the size and connection id in front, the frame is 37 bytes long.
const Bytes kGreeting = Hex("1d000000 05000000 01 03000000 1e000000 10000000 000102030405060708090a0b0c0d0e0f");

// The link on a real socket and its own thread, against a server that the test plays byte by byte.
class Link : public testing::Test {
protected:
    Link() {
        // The port is left at 0, so the kernel picks a free one, and getsockname reads it back for
        // port_.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 1);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }

    ~Link() override {
        close(peer_);
        close(listener_);
    }

    void Connect(TcpSate server) {
        // The kernel completes a loopback connection from the listen backlog, before accept is
        // called, so one thread can play both ends.
        link_.Open(sockets_.Connect("127.0.0.1", port_, 3s).socket, server);
        // The previous peer is closed after the link has moved to its new socket. On the first
        // call the old value is -1, and close merely fails.
        close(std::exchange(peer_, accept(listener_, nullptr, nullptr)));
    }

    // MSG_NOSIGNAL turns a write to a link that has already closed into an error, where SIGPIPE
    // would end the test program.
    void ServerSends(ByteView bytes) const { send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    Bytes ServerReads(size_t size) const {
        Bytes bytes(size);
        // MSG_WAITALL blocks until all the bytes are there, so asking for more than the link sends
        // hangs. If the connection ends early, the missing bytes stay zero.
        recv(peer_, bytes.data(), size, MSG_WAITALL);
        return bytes;
    }

    static bool Eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Takes frames as the game would, until the link fails.
    std::string_view CloseReason() {
        // TakeUnit runs first in each poll, so the condition holds only when nothing was left to
        // take and the state is CLOSE.
        const bool closed = Eventually([&] { return !link_.TakeUnit() && link_.State() == TcpSate::CLOSE; });
        return closed ? link_.LastError() : "still open";
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int peer_ = -1;
    uint16_t port_ = 0;
    platform::AsioSockets sockets_;
    // Declared before link_, which refers to it: members are destroyed in reverse order, so the
    // flag outlives the link and its thread.
    std::atomic<bool> ready_ = false;
    ServerLink link_{ready_};
};

TEST_F(Link, AnswersBothGreetingsThenScramblesRecords) {
    Connect(TcpSate::INVARDO);
    ServerSends(kGreeting);
    // The answer repeats the greeting's body and adds a 4-byte 1, so the size grows from 1d to 21
    // and the frame from 37 to 41 bytes.
    EXPECT_EQ(ServerReads(41), Hex("21000000 05000000 01 03000000 1e000000 10000000"
                                   "000102030405060708090a0b0c0d0e0f 01000000"));
    // The answer has been read, so the greeting was handled, and still this kind of connection
    // takes no record.
    EXPECT_FALSE(link_.SendRecord(Hex("07")));
    EXPECT_FALSE(ready_);

    link_.Redirect({.nPassword4 = 0x22, .nClientID5 = 0x11});
    Connect(TcpSate::INCLS);
    EXPECT_FALSE(link_.SendRecord(Hex("07"))) << "no keys yet";
    ServerSends(kGreeting);
    ASSERT_TRUE(Eventually([&] { return ready_.load(); }));
    EXPECT_TRUE(link_.SendRecord(Hex("06 1b270000 0807060504030201")));
    link_.SendTickData();
    // The numbers given to Redirect follow the key, nClientID5 ahead of nPassword4, which makes 45
    // bytes.
    EXPECT_EQ(ServerReads(45), Hex("25000000 05000000 01 03000000 1e000000 10000000"
                                   "000102030405060708090a0b0c0d0e0f 11000000 22000000"));
    // The size 10 is 16: the command 04, the byte 79 and 14 scrambled bytes, one more than the
    // record's 13. The tick after it travels plain.
    EXPECT_EQ(ServerReads(24), Hex("10000000 05000000 04 79 39e41ff70f419f09e65a622661b1"));
    EXPECT_EQ(ServerReads(9), Hex("01000000 05000000 02"));
}

TEST_F(Link, DeliversABurstInOrder) {
    Connect(TcpSate::INCLS);
    const uint64_t delivered = sockets_.Deliveries();
    ServerSends(kGreeting);
    // Starts equal to the link's key, as both come from the bytes in kGreeting. PackageData rolls
    // it with each frame, so one lost or swapped frame would make the next ones unreadable.
    LinkKey key = DeriveLinkKey(kKey);
    // Record i is 5 * i bytes of value i, from the empty record 0 up to 995 bytes.
    const auto record = [](uint8_t i) { return Bytes(i * 5u, i); };
    for (uint8_t i = 0; i < 200; ++i) {
        ServerSends(DataConvert::PackageData(record(i), 5, SUBCMD::CLS4Web_CLIENT_DATA, key));
    }
    for (uint8_t i = 0; i < 200; ++i) {
        ASSERT_TRUE(Eventually([&] { return link_.HasQueuedFrames(); }));
        ASSERT_EQ(link_.TakeUnit(), WireWriter().Write(SUBCMD::CLS4Web_CLIENT_DATA).WriteArray(record(i)).Finish());
    }
    EXPECT_GT(sockets_.Deliveries(), delivered) << "what the game counts to hurry its frames";
}

// A server that sends faster than the game takes is held back: the socket is not read while the queue holds its most
// bytes or its most frames, and every frame still arrives, in order.
TEST_F(Link, AFloodWaitsInTheNetworkNotInMemory) {
    struct Flood {
        int frames;
        size_t size;   // of each unit
        size_t reach;  // what waits once the bound is met
        size_t most;   // what may wait: the bound, passed by at most one read of 64 KiB
    };
    constexpr size_t kFrame = 64;  // what a frame adds to its unit, at most
    constexpr size_t kRead = 64 * 1024;
    // The bounds the protocol's notes promise, written out, so that a bound changed in the code is seen.
    constexpr size_t kMostBytes = 4 << 20;
    constexpr size_t kMostFrames = 1024;
    Connect(TcpSate::INVARDO);  // whose frames travel plain, which is quicker to test
    // The first flood meets the byte bound, as 64 units of 64 KiB are 4 MiB. The second meets the
    // frame bound, where 1024 units are just 102,400 bytes.
    for (const auto& [frames, size, reach, most] :
         {Flood{100, 64 * 1024, kMostBytes, kMostBytes + kRead + kFrame},                         // 6.5 MB
          Flood{6000, 100, kMostFrames * 100, kMostFrames * (100 + kFrame) + kRead + kFrame}}) {  // 0.6 MB
        const auto unit = [size](int i) {
            Bytes unit(size, static_cast<uint8_t>(i));
            unit[0] = static_cast<uint8_t>(SUBCMD::VARDO4Web_CLIENT_QUEUEINFO);
            return unit;
        };
        // The sends block once the kernel's buffers are full, so they need a thread of their own
        // while this one watches the queue and later drains it.
        std::jthread flood([&] {
            for (int i = 0; i < frames; ++i) ServerSends(DataConvert::PackagePlainData(unit(i), 5));
        });
        ASSERT_TRUE(Eventually([&] { return link_.QueuedBytes() >= reach; }));
        // Gives a link that went on reading the time to pass the bound: the second flood brings
        // 600,000 bytes, of which at most 233,536 may wait.
        std::this_thread::sleep_for(500ms);
        EXPECT_LE(link_.QueuedBytes(), most) << frames << " frames";

        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(Eventually([&] { return link_.HasQueuedFrames(); })) << i;
            ASSERT_EQ(link_.TakeUnit(), unit(i));
        }
        EXPECT_EQ(link_.State(), TcpSate::INVARDO);
    }
}

// How much a loopback connection takes from a sender before its writes would wait, while the peer reads nothing.
size_t KernelHolds() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // Non-blocking, so that a full buffer makes send fail instead of waiting for a peer that reads
    // nothing. The accept below waits for the connection to be complete.
    const int sender = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    connect(sender, reinterpret_cast<sockaddr*>(&address), size);
    const int peer = accept(listener, nullptr, nullptr);
    const Bytes piece(1000, 0);
    size_t held = 0;
    // A full buffer may take more after a pause, when the kernel has moved bytes to the receiving
    // side, so it takes three failed sends in all to end the count.
    for (int waits = 0; waits < 3;) {
        const ssize_t sent = send(sender, piece.data(), piece.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            held += static_cast<size_t>(sent);
        } else {
            ++waits;
            std::this_thread::sleep_for(20ms);
        }
    }
    close(peer);
    close(sender);
    close(listener);
    return held;
}

// A server that reads slowly gets the whole stream later; one that leaves too much unread loses the link.
TEST_F(Link, WhatTheKernelCannotTakeYetIsSentLater) {
    // Half of kMostUnsent above what the kernel takes: the socket has to keep some bytes itself,
    // yet stays within its limit.
    const size_t burst = KernelHolds() + Socket::kMostUnsent / 2;
    auto socket = sockets_.Connect("127.0.0.1", port_, 3s).socket;
    ASSERT_TRUE(socket);
    peer_ = accept(listener_, nullptr, nullptr);

    Bytes sent;
    for (int i = 0; sent.size() < burst; ++i) {
        const Bytes piece(1000, static_cast<uint8_t>(i));
        ASSERT_TRUE(socket->Send(piece)) << "after " << sent.size() << " bytes";
        sent.insert(sent.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(ServerReads(sent.size()), sent);

    bool refused = false;
    // The peer has read all of the burst and now reads nothing. The cap on the total ends the loop
    // even if no send is refused.
    for (size_t total = 0; !refused && total < 2 * burst + Socket::kMostUnsent; total += 1000) {
        refused = !socket->Send(Bytes(1000, 7));
    }
    EXPECT_TRUE(refused) << "a peer that reads nothing cannot make the client keep everything";
}

TEST_F(Link, BadInputClosesItWithItsReason) {
    // In the second case command 09 does not end the link, but the 03 behind it does. The size
    // 80841e00 is 2,000,000, more than a frame may have. In the last case a check byte 00 with
    // nothing behind it is refused, although CRC8 of no bytes is 0.
    const std::pair<const char*, const char*> cases[] = {
        {"00000000 05000000", "end end"},
        {"01000000 05000000 09  01000000 05000000 03", "net err 3"},
        {"80841e00 05000000", "end end"},
        {"04000000 05000000 04 00 5c01", "CRC err"},
        {"0d000000 05000000 01 03000000 1e000000 ffffff7f", "bad key exchange"},
        {"02000000 05000000 04 00", "CRC err"},
    };
    for (const auto& [bytes, reason] : cases) {
        Connect(TcpSate::INVARDO);
        ServerSends(Hex(bytes));
        EXPECT_EQ(CloseReason(), reason) << bytes;
    }
}

TEST_F(Link, NoticesAPeerThatLeftAndSurvivesWritingToIt) {
    Connect(TcpSate::INVARDO);
    shutdown(peer_, SHUT_WR);
    EXPECT_EQ(CloseReason(), "end end");

    // Closing with unread bytes resets the connection, which only a write can notice.
    Connect(TcpSate::INVARDO);
    link_.SendTickData();
    // Waits for the tick to arrive and takes one of its nine bytes, which leaves eight unread at
    // the close.
    ServerReads(1);
    close(std::exchange(peer_, -1));
    EXPECT_TRUE(Eventually([&] {
        // The first write after the peer has gone can still succeed, so each poll sends another
        // tick until a failure shows.
        link_.SendTickData();
        return link_.State() == TcpSate::CLOSE;
    }));
}

TEST_F(Link, ASilentCheckPeriodClosesIt) {
    Connect(TcpSate::INVARDO);
    ServerSends(kGreeting);
    // Without this wait the first check could run before any byte had come in. The second check
    // then finds nothing new since the first.
    ASSERT_TRUE(Eventually([&] { return link_.Greeted(); }));
    link_.CheckAlive();
    EXPECT_EQ(link_.State(), TcpSate::INVARDO);
    link_.CheckAlive();
    EXPECT_EQ(CloseReason(), "no recv heart tick");
}

TEST_F(Link, AReplacedSocketHasNoEffect) {
    for (int i = 0; i < 100; ++i) {
        Connect(TcpSate::INCLS);
        EXPECT_EQ(link_.State(), TcpSate::INCLS);
        EXPECT_FALSE(link_.Greeted() || link_.HasQueuedFrames() || ready_);
        ServerSends(kGreeting);
        // Command 03 closes a link. These bytes may still be under way when the next round
        // connects, and if they reached the new connection, its state, queue or flags would show
        // it.
        ServerSends(Hex("03000000 05000000 04 aabb  01000000 05000000 03"));
    }
}

TEST_F(Link, ConnectsOverIPv6) {
    close(std::exchange(listener_, socket(AF_INET6, SOCK_STREAM, 0)));
    sockaddr_in6 address{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    socklen_t size = sizeof(address);
    // Without IPv6 the socket call above gives -1, and bind fails on that too, so both cases end
    // in the skip.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0) GTEST_SKIP() << "no IPv6 loopback here";
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    const auto attempt = sockets_.Connect("::1", ntohs(address.sin6_port), 3s);
    ASSERT_TRUE(attempt.socket && attempt.socket->Send(Hex("aabb")));
    peer_ = accept(listener_, nullptr, nullptr);
    EXPECT_EQ(ServerReads(2), Hex("aabb"));
}

TEST_F(Link, TellsARefusalFromAnUnusableAddress) {
    // A host name counts as unusable even while the listener is up. A closed port at a numeric
    // address gives no socket either, but the address itself is not blamed.
    EXPECT_TRUE(sockets_.Connect("localhost", port_, 3s).unusable_address);
    close(std::exchange(listener_, -1));
    const auto refused = sockets_.Connect("127.0.0.1", port_, 3s);
    EXPECT_FALSE(refused.socket || refused.unusable_address);
}

}  // namespace
}  // namespace ostrevan::test
