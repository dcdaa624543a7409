#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "connection/wire/frames.h"
#include "realm/core/timers.h"
#include "realm/server/network.h"

namespace ostrevan::realm {

// What the access and logic servers have in common: frames, the greeting with its key, and heart ticks.
class Link : public Peer {
public:
    void Receive(ByteView bytes) final;
    Bytes TakeOutput() override;
    bool IsFinished() const final { return finished_; }

    void SendBytes(ByteView bytes);
    // Ends the link after what has been sent so far.
    void Close() { finished_ = true; }

    // Since anything last came.
    std::chrono::milliseconds Silence() const;

protected:
    // Sends the greeting.
    Link(int32_t connection_id, const Timers& clock, const ConnectionLimits& limits);

    // Both return false for what no client would send, which closes the link.
    virtual bool OnKeyAnswer(ByteView record) = 0;
    virtual bool OnData(ByteView body) = 0;

    int32_t ConnectionId() const { return connection_id_; }
    const Bytes& GreetingKey() const { return key_; }

private:
    bool OnFrame(const Frame& frame);

    const int32_t connection_id_;
    const Timers& clock_;
    const ConnectionLimits& limits_;
    const Bytes key_;
    FrameSplitter splitter_;
    Bytes output_;
    UnixTime last_sent_ = 0;
    const std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point answered_at_;
    std::chrono::steady_clock::time_point last_heard_ = opened_;
    size_t unanswered_bytes_ = 0;  // all that came before the answer to the greeting
    bool answered_ = false;
    bool finished_ = false;
};

}  // namespace ostrevan::realm
