/*
 * Carries frames between the game and one server at a time, across two threads. The socket's
 * thread enters through Receive, which splits the bytes into frames, answers greetings and queues
 * data frames still packed; the main thread unpacks them one by one in TakeUnit. A failure on
 * either thread only sets the state to CLOSE, and the socket and queue stay until the main thread
 * disconnects. Changing server goes through Disconnect, which stops the receiver before resetting
 * what it uses.
 */
#include "connection/server_link.h"

#include <utility>

#include "connection/wire/codec.h"

namespace ostrevan {

void ServerLink::Open(std::unique_ptr<Socket> socket, TcpSate server) {
    Disconnect();
    socket_ = std::move(socket);
    // Set before receiving starts, because AnswerGreeting chooses its answer by this state.
    tcpstate = server;
    socket_->StartReceiving([this](ByteView bytes) { return Receive(bytes); });
}

void ServerLink::Redirect(const VARDO4Web_CLIENT_GOTOCLS4Web_T& redirect) {
    // Must come first: AnswerGreeting reads the ticket on the socket's thread, so it may change
    // only once that socket is closed.
    Disconnect();
    ConnectClsID = redirect.nClientID5;
    ConnectClsPass = redirect.nPassword4;
}

void ServerLink::Clear() {
    Redirect({});
    recvtick = false;
}

void ServerLink::Disconnect() {
    if (socket_) socket_->Close();
    socket_.reset();
    splitter_ = {};
    tcpstate = TcpSate::nothing;
    CntrID = 0;
    logic_ready_ = false;
    const std::scoped_lock lock(mutex_);
    messagequeue.clear();
    queued_bytes_ = 0;
}

void ServerLink::Fail(const char* reason) {
    // Stored before the state, so that a thread which sees CLOSE also finds the reason. Only the
    // pointer is kept, so the text must outlive the link, as a literal does.
    err_str = reason;
    tcpstate = TcpSate::CLOSE;
}

bool ServerLink::SendRecord(ByteView record) {
    if (tcpstate != TcpSate::INCLS || !Greeted()) {
        err_str = "no recv tick";
        return false;
    }
    // Covers sendkey, which the socket's thread sets in SetCodeKey, and is released before the
    // socket is called.
    std::unique_lock lock(mutex_);
    const Bytes frame = DataConvert::PackageData(record, CntrID, SUBCMD::CLIENT_CLS4Web_DATA, sendkey);
    lock.unlock();
    SendData(frame);
    return true;
}

void ServerLink::SendTickData() { SendData(DataConvert::PackageData({}, CntrID, MSG_HEAD::MSG_KA)); }

void ServerLink::SendKeyData(ByteView record, int32_t connection_id) {
    SendData(DataConvert::PackageData(record, connection_id, MSG_HEAD::MSG_EXCHANGE_KEY));
}

void ServerLink::SendData(ByteView frame) {
    if (IsUp() && !socket_->Send(frame)) Fail("net err 2");
}

bool ServerLink::IsUp() const {
    const TcpSate state = tcpstate;
    return state == TcpSate::INVARDO || state == TcpSate::INCLS;
}

void ServerLink::CheckAlive() {
    // Reading and clearing in one step loses no frame that arrives meanwhile. Frames of every kind
    // count, the greeting included.
    if (!recvtick.exchange(false)) Fail("no recv heart tick");
}

bool ServerLink::HasQueuedFrames() const {
    const std::scoped_lock lock(mutex_);
    return !messagequeue.empty();
}

size_t ServerLink::QueuedBytes() const {
    const std::scoped_lock lock(mutex_);
    return queued_bytes_;
}

// The caller must hold mutex_.
bool ServerLink::QueueFull() const {
    return messagequeue.size() >= kMostQueuedFrames || queued_bytes_ >= kMostQueuedBytes;
}

std::optional<Bytes> ServerLink::TakeUnit() {
    std::unique_lock lock(mutex_);
    const TcpSate state = tcpstate;
    // After a failure the queue is left alone, so that TakeLastWord can still read it.
    if (messagequeue.empty() || state == TcpSate::CLOSE) return std::nullopt;
    const bool was_full = QueueFull();
    auto unit = DataConvert::UnpackData(messagequeue.front(), state == TcpSate::INCLS ? &recvkey : nullptr);
    queued_bytes_ -= messagequeue.front().size();
    messagequeue.pop_front();
    // True only for the take that brings the queue back under both limits: with 1024 small frames
    // waiting, the first take leaves 1023 and resumes the socket, and the next does not.
    const bool resume = was_full && !QueueFull();
    lock.unlock();
    if (!unit) Fail("CRC err");
    if (resume && socket_) socket_->ResumeReceiving();
    return unit;
}

std::optional<Bytes> ServerLink::TakeLastWord() {
    const std::scoped_lock lock(mutex_);
    if (tcpstate != TcpSate::CLOSE) return std::nullopt;
    std::optional<Bytes> last;
    // Each unit moves the key on, so every one must be read in turn.
    for (const Bytes& body : messagequeue) last = DataConvert::UnpackData(body, &recvkey);
    return last;
}

bool ServerLink::Receive(ByteView bytes) {
    if (tcpstate == TcpSate::CLOSE) return true;  // keeps the first reason
    splitter_.Feed(bytes);
    while (auto frame = splitter_.Next()) DealCmdIn_Basic(std::move(*frame));
    // Checked after the complete frames are dealt with, so a last data frame that came just before
    // the end is already queued.
    if (bytes.empty() || splitter_.Broken()) Fail("end end");
    const std::scoped_lock lock(mutex_);
    return !QueueFull();
}

void ServerLink::DealCmdIn_Basic(Frame frame) {
    recvtick = true;
    switch (frame.command) {
        case MSG_HEAD::MSG_EXCHANGE_KEY: return AnswerGreeting(frame);
        case MSG_HEAD::MSG_KA: return;
        case MSG_HEAD::MSG_CLOSE: return Fail("net err 3");
        case MSG_HEAD::MSG_DATA: {
            const std::scoped_lock lock(mutex_);
            queued_bytes_ += frame.body.size();
            return messagequeue.push_back(std::move(frame.body));
        }
    }
}

// The connection id is published after the answer and the keys: it is what lets the main thread send records.
void ServerLink::AnswerGreeting(const Frame& frame) {
    using DataConvert::StructToByte;
    const auto greeting = DataConvert::ByteToStruct<CMN_MSG_EXCHANGEKEY_T>(frame.body);
    if (!greeting) return Fail("bad key exchange");

    // Read once, so that both tests see the same value even if the main thread fails the link in
    // between.
    const TcpSate state = tcpstate;
    if (state == TcpSate::INVARDO) {
        SendKeyData(StructToByte(CMN_MSG_VARDO_EXCHANGEKEY_T{*greeting}), frame.connection_id);
        CntrID = frame.connection_id;
    } else if (state == TcpSate::INCLS) {
        const CMN_MSG_CLS_EXCHANGEKEY_T answer{*greeting, ConnectClsID, ConnectClsPass};
        SendKeyData(StructToByte(answer), frame.connection_id);
        SetCodeKey(greeting->szKey4);
        CntrID = frame.connection_id;
        // Raised last, so whoever waits for it finds the keys set and Greeted() true.
        logic_ready_ = true;
    }
}

void ServerLink::SetCodeKey(ByteView srcKey) {
    const std::scoped_lock lock(mutex_);
    // Both directions start from the same key but hold their own copy, since reading moves recvkey
    // on.
    sendkey = recvkey = DeriveLinkKey(srcKey);
}

}  // namespace ostrevan
