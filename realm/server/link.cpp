#include "realm/server/link.h"

#include <algorithm>
#include <utility>

#include "realm/core/message.h"
#include "realm/server/secrets.h"

namespace ostrevan::realm {
namespace {

constexpr size_t kKeySize = 16;

// The client drops a link that has been silent for six seconds.
constexpr Seconds kTickPeriod = 2;

// The answer to the greeting takes 45 bytes, and a client may tick before it sends it.
constexpr size_t kMostBeforeAnswer = 256;

std::chrono::milliseconds Since(std::chrono::steady_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - time);
}

}  // namespace

Link::Link(int32_t connection_id, const Timers& clock, const ConnectionLimits& limits)
    : connection_id_(connection_id), clock_(clock), limits_(limits), key_(RandomBytes(kKeySize)) {
    const CMN_MSG_EXCHANGEKEY_T greeting{.KATimeout2 = kTickPeriod, .szKey4 = key_};
    SendBytes(DataConvert::PackageData(Encode(greeting), connection_id_, MSG_HEAD::MSG_EXCHANGE_KEY));
}

void Link::Receive(ByteView bytes) {
    splitter_.Feed(bytes);
    while (!finished_) {
        const auto frame = splitter_.Next();
        if (!frame) break;
        // Only a whole frame breaks the silence, or a frame sent a byte at a time would keep a link for ever.
        last_heard_ = std::chrono::steady_clock::now();
        // A client that sends requests in a heap and reads nothing would have them all answered before a byte left.
        if (!OnFrame(*frame) || output_.size() > limits_.unread) Close();
    }
    if (splitter_.Broken()) Close();
    // Until then the client is nobody, and may not make the realm hold a frame of a megabyte for it.
    if (!answered_ && (unanswered_bytes_ += bytes.size()) > kMostBeforeAnswer) Close();
}

std::chrono::milliseconds Link::Silence() const { return Since(last_heard_); }

bool Link::OnFrame(const Frame& frame) {
    switch (frame.command) {
        case MSG_HEAD::MSG_EXCHANGE_KEY: {
            const auto echo = DataConvert::ByteToStruct<CMN_MSG_EXCHANGEKEY_T>(frame.body);
            answered_at_ = std::chrono::steady_clock::now();
            return !std::exchange(answered_, true) && echo && echo->szKey4 == key_ && OnKeyAnswer(frame.body);
        }
        case MSG_HEAD::MSG_KA: return true;
        case MSG_HEAD::MSG_DATA: return answered_ && OnData(frame.body);
        default: return false;
    }
}

Bytes Link::TakeOutput() {
    const bool slow = answered_
                          ? !IsPlaying() && Since(answered_at_) > (HasLoggedIn() ? limits_.choosing : limits_.login)
                          : Since(opened_) > limits_.handshake;
    if (slow || Silence() > limits_.silence) Close();
    if (clock_.Now() - last_sent_ >= kTickPeriod) {
        SendBytes(DataConvert::PackageData({}, connection_id_, MSG_HEAD::MSG_KA));
    }
    return std::exchange(output_, {});
}

void Link::SendBytes(ByteView bytes) {
    if (finished_) return;
    output_.insert(output_.end(), bytes.begin(), bytes.end());
    last_sent_ = clock_.Now();
}

}  // namespace ostrevan::realm
